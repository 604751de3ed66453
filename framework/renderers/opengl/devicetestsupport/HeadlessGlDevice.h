#pragma once

#include "framework/graphics/GraphicsDevice.h"
#include "framework/renderers/opengl/GlProfile.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlPlatform.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "testsupport/ScopedEnvironment.h"

#include <memory>

namespace VraTest {

// A GraphicsDevice on the OpenGL renderer of one profile, without a window.
// While it lives, the current platform, the renderer registry and the renderer
// selection are its own; it puts them back when it ends.
class HeadlessGlDevice {
public:
    using GlProfile = VRA::Internal::Renderers::VudoZI::GlProfile;

    HeadlessGlDevice(int backBufferWidth, int backBufferHeight, GlProfile profile = GlProfile::OpenGL33Core);
    ~HeadlessGlDevice();
    HeadlessGlDevice(const HeadlessGlDevice&) = delete;
    HeadlessGlDevice& operator=(const HeadlessGlDevice&) = delete;

    [[nodiscard]] Microsoft::Xna::Framework::Graphics::GraphicsDevice& Device() const { return *device_; }

private:
    void restoreProcessState();

    ScopedEnvironment environment_;
    ScopedMetaglThreadState threadState_;
    HeadlessGlPlatform platform_;
    GlProfile savedProfile_;
    std::unique_ptr<Microsoft::Xna::Framework::Graphics::GraphicsDevice> device_;
};

}  // namespace VraTest
