#include "framework/renderers/opengl/VudoZIRendererDescriptors.h"

#include "framework/graphics/VraRendererRegistry.generated.h"
#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

namespace VRA::Internal::Renderers {

bool AlwaysAvailable()
{
    return true;
}

}  // namespace VRA::Internal::Renderers

namespace VRA::Internal::Renderers::VudoZI {

namespace {

GraphicsRendererDescriptor DescriptorFor(GraphicsRendererType type, GlProfile profile)
{
    GraphicsRendererDescriptor descriptor;
    descriptor.rendererType = type;
    descriptor.rendererName = getGraphicsRendererName(type);
    descriptor.windowKind = GraphicsRendererDescriptor::OpenGlWindowKind;
    descriptor.usesWindow = true;
    descriptor.createsOwnWindow = true;
    descriptor.windowTakesMultiSampleCount = false;
    descriptor.usesSurfacePresenter = false;
    descriptor.needsGlContext = true;
    descriptor.probeAvailable = AlwaysAvailable;
    descriptor.factory = [profile](const GraphicsRendererCreateArgs& args) {
        return CreateGraphicsRendererForProfile(args, profile);
    };
    if (profile != GlProfile::OpenGL33Core) {
        descriptor.isRenderTargetFormatSupported = IsGuaranteedGlesRenderTargetFormat;
    }
    descriptor.clampMultiSampleCount = ClampAdapterMultiSampleCount;
    return descriptor;
}

// Hands the desktop descriptor to the registry's compiled-in list when this
// library is linked in (the linker keeps this file: see CMakeLists.txt).
const bool kOpenGl33Listed = [] {
    ProvideOpenGL33Descriptor(&GetDescriptorOpenGL33);
    return true;
}();

}  // namespace

std::unique_ptr<IGraphicsRenderer> CreateGraphicsRendererForProfile(
    const GraphicsRendererCreateArgs& args, GlProfile profile)
{
    if (args.glContext == nullptr) {
        throw Platform::PlatformNotSupportedException(Platform::PlatformCapability::OpenGlContext, "VudoZI renderer");
    }
    return std::make_unique<VudoZIRenderer>(args.surfaceInfo, *args.glContext, args.virtualWidth,
        args.virtualHeight, args.presentationMode, args.contextRecoveryEnabled, args.multiSampleCount,
        args.swapInterval, profile, args.depthStencilFormat);
}

std::unique_ptr<IGraphicsRenderer> CreateGraphicsRenderer(const GraphicsRendererCreateArgs& args)
{
    return CreateGraphicsRendererForProfile(args, GlProfile::OpenGL33Core);
}

const GraphicsRendererDescriptor& GetDescriptorOpenGL33()
{
    static const GraphicsRendererDescriptor descriptor
        = DescriptorFor(GraphicsRendererType::OPENGL33, GlProfile::OpenGL33Core);
    return descriptor;
}

const GraphicsRendererDescriptor& GetDescriptorOpenGLES3()
{
    static const GraphicsRendererDescriptor descriptor
        = DescriptorFor(GraphicsRendererType::OPENGLES3, GlProfile::OpenGLES30);
    return descriptor;
}

const GraphicsRendererDescriptor& GetDescriptorWebGL2()
{
    static const GraphicsRendererDescriptor descriptor
        = DescriptorFor(GraphicsRendererType::WEBGL2, GlProfile::WebGL2);
    return descriptor;
}

bool IsGuaranteedGlesRenderTargetFormat(
    GraphicsRendererDescriptor::Profile, GraphicsRendererDescriptor::SurfaceFormat format)
{
    return format == GraphicsRendererDescriptor::SurfaceFormat::Color;
}

int ClampAdapterMultiSampleCount(GraphicsRendererDescriptor::SurfaceFormat, int requested)
{
    if (requested < 2) {
        return 0;
    }
    return requested >= 4 ? 4 : 2;
}

}  // namespace VRA::Internal::Renderers::VudoZI

// Referenced from the link line so that every program linking the renderer
// lists it in the renderer registry.
extern "C" const bool vra_vudozi_renderer_listed = true;
