// The list of renderers compiled into this build. Only the desktop OpenGL 3.3
// renderer is listed; its implementation hands in its descriptor when linked.

#include "framework/graphics/VraRendererRegistry.generated.h"

#include "framework/graphics/GraphicsRendererSelectionAccessEXT.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "runtime/InvalidOperationException.h"

namespace VRA::Internal::Renderers {

namespace {

// Adapter-level multisampling of the OpenGL renderer: none below 2 samples,
// else the largest power of two up to the request and at most 4.
int ClampAdapterMultiSampleCount(Microsoft::Xna::Framework::Graphics::SurfaceFormat, int requested)
{
    if (requested < 2) {
        return 0;
    }
    return requested >= 4 ? 4 : 2;
}

// Set before main by the renderer library, when the program links it.
const GraphicsRendererDescriptor& (*g_openGl33Descriptor)() = nullptr;

// The desktop OpenGL 3.3 renderer's entry. Without its GL implementation in
// the program the entry reports itself unavailable, and the device moves on
// instead of creating a renderer that cannot draw.
GraphicsRendererDescriptor OpenGL33Descriptor()
{
    if (g_openGl33Descriptor != nullptr) {
        return g_openGl33Descriptor();
    }
    GraphicsRendererDescriptor descriptor;
    descriptor.rendererType = GraphicsRendererType::OPENGL33;
    descriptor.rendererName = getGraphicsRendererName(GraphicsRendererType::OPENGL33);
    descriptor.windowKind = GraphicsRendererDescriptor::OpenGlWindowKind;
    descriptor.usesWindow = true;
    descriptor.createsOwnWindow = true;
    descriptor.needsGlContext = true;
    descriptor.probeAvailable = [] { return false; };
    descriptor.factory = [](const GraphicsRendererCreateArgs&) -> std::unique_ptr<IGraphicsRenderer> {
        throw System::InvalidOperationException("VRA: the OPENGL33 renderer is not part of this build.");
    };
    descriptor.clampMultiSampleCount = ClampAdapterMultiSampleCount;
    return descriptor;
}

// Tells the renderer selection at start-up which renderers exist.
const bool published = [] {
    GraphicsRendererRegistry::Count();
    return true;
}();

}  // namespace

void ProvideOpenGL33Descriptor(const GraphicsRendererDescriptor& (*descriptor)())
{
    g_openGl33Descriptor = descriptor;
    GraphicsRendererRegistry::RepublishCompiledIn();
}

std::vector<GraphicsRendererDescriptor> CompiledInRendererDescriptors()
{
    std::vector<GraphicsRendererDescriptor> descriptors;
    descriptors.push_back(OpenGL33Descriptor());
    return descriptors;
}

}  // namespace VRA::Internal::Renderers
