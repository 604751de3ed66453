#pragma once

#include "framework/graphics/GraphicsRendererCreateArgs.h"
#include "framework/graphics/GraphicsRendererDescriptor.h"
#include "framework/renderers/opengl/GlProfile.h"

#include <memory>

namespace VRA::Internal::Renderers {

// The probe of renderers that can always run where they are built.
[[nodiscard]] bool AlwaysAvailable();

}  // namespace VRA::Internal::Renderers

namespace VRA::Internal::Renderers::VudoZI {

// Throws PlatformNotSupportedException when the args carry no GL context.
[[nodiscard]] std::unique_ptr<IGraphicsRenderer> CreateGraphicsRendererForProfile(
    const GraphicsRendererCreateArgs& args, GlProfile profile);
[[nodiscard]] std::unique_ptr<IGraphicsRenderer> CreateGraphicsRenderer(const GraphicsRendererCreateArgs& args);

// One descriptor per GL flavour, built once; only the desktop one is listed in this build.
[[nodiscard]] const GraphicsRendererDescriptor& GetDescriptorOpenGL33();
[[nodiscard]] const GraphicsRendererDescriptor& GetDescriptorOpenGLES3();
[[nodiscard]] const GraphicsRendererDescriptor& GetDescriptorWebGL2();

// Only Color is promised as a render-target format on ES and WebGL.
[[nodiscard]] bool IsGuaranteedGlesRenderTargetFormat(GraphicsRendererDescriptor::Profile profile,
    GraphicsRendererDescriptor::SurfaceFormat format);
// 0 below 2 samples, else the largest power of two up to the request and at most 4.
[[nodiscard]] int ClampAdapterMultiSampleCount(GraphicsRendererDescriptor::SurfaceFormat format, int requested);

}  // namespace VRA::Internal::Renderers::VudoZI
