#pragma once

#include "framework/graphics/CompiledEffectPassDescription.h"
#include "framework/graphics/CompiledEffectValueDescription.h"

#include <string>
#include <vector>

namespace VRA::Internal::Renderers {

struct CompiledEffectTechniqueDescription {
    std::string name;
    std::vector<CompiledEffectValueDescription> annotations;
    std::vector<CompiledEffectPassDescription> passes;
};

}  // namespace VRA::Internal::Renderers
