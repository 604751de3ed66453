#pragma once

#include "framework/graphics/GraphicsRendererDescriptor.h"

#include <vector>

namespace VRA::Internal::Renderers {

// The descriptors of the renderers compiled into this build, in registry order.
std::vector<GraphicsRendererDescriptor> CompiledInRendererDescriptors();

}  // namespace VRA::Internal::Renderers
