#pragma once

#include "framework/graphics/GraphicsRendererDescriptor.h"

#include <vector>

namespace VRA::Internal::Renderers {

// The descriptors of the renderers compiled into this build, in registry order.
std::vector<GraphicsRendererDescriptor> CompiledInRendererDescriptors();

// Called by the OpenGL renderer library, which sits above this one, when it is
// linked in: its descriptor then replaces the entry that reports the renderer
// missing, and the registry is published again.
void ProvideOpenGL33Descriptor(const GraphicsRendererDescriptor& (*descriptor)());

}  // namespace VRA::Internal::Renderers
