#pragma once

#include "framework/graphics/CompiledEffectValueDescription.h"

#include <string>
#include <vector>

namespace VRA::Internal::Renderers {

struct CompiledEffectPassDescription {
    std::string name;
    std::vector<CompiledEffectValueDescription> annotations;
};

}  // namespace VRA::Internal::Renderers
