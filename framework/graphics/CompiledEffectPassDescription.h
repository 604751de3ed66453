#pragma once

#include "framework/graphics/CompiledEffectValueDescription.h"

#include <string>
#include <vector>

namespace VRA::Internal::Renderers {

struct CompiledEffectPassDescription {
    std::string name;
    std::vector<CompiledEffectValueDescription> annotations;

    bool operator==(const CompiledEffectPassDescription&) const = default;
};

}  // namespace VRA::Internal::Renderers
