#pragma once

#include "framework/graphics/CompiledEffectPassDescription.h"
#include "framework/graphics/CompiledEffectValueDescription.h"

#include <string>
#include <vector>

namespace VRA::Internal::Renderers {

struct CompiledEffectTechniqueDescription {
    std::string name;
    std::vector<CompiledEffectValueDescription> annotations;
    // Never empty in a built description.
    std::vector<CompiledEffectPassDescription> passes;

    bool operator==(const CompiledEffectTechniqueDescription&) const = default;
};

}  // namespace VRA::Internal::Renderers
