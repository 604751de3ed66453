#pragma once

#include "framework/graphics/CompiledEffectValueDescription.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers {

struct CompiledEffectParameterDescription : CompiledEffectValueDescription {
    // The handle the runtime's value and texture setters take.
    std::uint32_t runtimeIndex = 0;
    std::vector<CompiledEffectValueDescription> annotations;
    std::vector<CompiledEffectParameterDescription> structureMembers;
};

}  // namespace VRA::Internal::Renderers
