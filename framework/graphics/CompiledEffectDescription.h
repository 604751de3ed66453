#pragma once

#include "framework/graphics/CompiledEffectParameterDescription.h"
#include "framework/graphics/CompiledEffectTechniqueDescription.h"

#include <vector>

namespace VRA::Internal::Renderers {

// What Effect builds its parameters, techniques and passes from. Technique
// and pass positions are the native indices; parameter positions are not.
struct CompiledEffectDescription {
    // Sampler and shader parameters are left out.
    std::vector<CompiledEffectParameterDescription> parameters;
    std::vector<CompiledEffectTechniqueDescription> techniques;

    bool operator==(const CompiledEffectDescription&) const = default;
};

}  // namespace VRA::Internal::Renderers
