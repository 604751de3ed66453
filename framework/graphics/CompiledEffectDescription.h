#pragma once

#include "framework/graphics/CompiledEffectParameterDescription.h"
#include "framework/graphics/CompiledEffectTechniqueDescription.h"

#include <vector>

namespace VRA::Internal::Renderers {

// What a compiled effect runtime reflects of its effect, in effect order.
struct CompiledEffectDescription {
    std::vector<CompiledEffectParameterDescription> parameters;
    std::vector<CompiledEffectTechniqueDescription> techniques;
};

}  // namespace VRA::Internal::Renderers
