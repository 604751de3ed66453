#pragma once

#include "framework/graphics/GraphicsRendererType.h"
#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/SurfaceFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace VRA::Internal::Renderers {

class IGraphicsRenderer;
struct GraphicsRendererCreateArgs;

// One renderer compiled into this build: what window it needs, whether it can
// run here, how to make it, and what it guarantees. Empty optional callbacks
// leave the decision to the adapter's own rule.
struct GraphicsRendererDescriptor {
    static constexpr std::int32_t AnyWindowKind = 0;
    static constexpr std::int32_t OpenGlWindowKind = 2;

    using Profile = Microsoft::Xna::Framework::Graphics::GraphicsProfile;
    using SurfaceFormat = Microsoft::Xna::Framework::Graphics::SurfaceFormat;
    using DepthFormat = Microsoft::Xna::Framework::Graphics::DepthFormat;

    GraphicsRendererType rendererType = GraphicsRendererType::OPENGL33;
    std::string_view rendererName;
    std::int32_t windowKind = AnyWindowKind;
    bool usesWindow = true;
    bool createsOwnWindow = true;
    // Copied unchanged into the platform's window description.
    std::int32_t windowDepthBits = 0;
    std::int32_t windowStencilBits = 0;
    bool windowDoubleBuffer = false;
    bool windowTakesMultiSampleCount = false;
    bool usesSurfacePresenter = false;
    bool needsGlContext = false;
    std::function<bool()> probeAvailable;
    std::function<std::unique_ptr<IGraphicsRenderer>(const GraphicsRendererCreateArgs&)> factory;
    std::function<bool(Profile)> isProfileSupported;
    std::function<bool(Profile, SurfaceFormat)> isRenderTargetFormatSupported;
    std::function<bool(Profile, SurfaceFormat)> isBackBufferFormatSupported;
    std::function<DepthFormat(DepthFormat)> clampDepthFormat;
    std::function<int(SurfaceFormat, int)> clampMultiSampleCount;
};

}  // namespace VRA::Internal::Renderers
