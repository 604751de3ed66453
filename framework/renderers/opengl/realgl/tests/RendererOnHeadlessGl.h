#pragma once

#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/TexelProbe.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"

#include <memory>

namespace VraTest {

// A renderer of one profile on a headless context, with a probe that samples
// what its textures hold. Restart gives a fresh thread GL state, so one test
// can run the renderer with and without the S3TC extensions.
class RendererOnHeadlessGl {
protected:
    ~RendererOnHeadlessGl()
    {
        Stop();
        VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile_);
    }

    void StartRenderer(VRA::Internal::Renderers::VudoZI::GlProfile profile, bool hideS3tc = false)
    {
        platform.hideS3tc = hideS3tc;
        VRA::Internal::Renderers::IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = 9;
        surface.pixelWidth = 16;
        surface.pixelHeight = 16;
        renderer = std::make_unique<VRA::Internal::Renderers::VudoZI::VudoZIRenderer>(
            surface, platform, 16, 16, 0, false, 1, 0, profile, 3);
        for (int i = 0; i < 8 && metagl::glGetError() != 0; ++i) {
        }
        probe = std::make_unique<TexelProbe>(profile);
    }

    void Stop()
    {
        probe.reset();
        renderer.reset();
        ScopedMetaglThreadState::Reset();
    }

    ScopedMetaglThreadState threadState;
    WindowedHeadlessContext platform;
    std::unique_ptr<VRA::Internal::Renderers::VudoZI::VudoZIRenderer> renderer;
    std::unique_ptr<TexelProbe> probe;

private:
    VRA::Internal::Renderers::VudoZI::GlProfile savedProfile_ = VRA::Internal::Renderers::VudoZI::ActiveGlProfile();
};

}  // namespace VraTest
