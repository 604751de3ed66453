#pragma once

#include "framework/graphics/CompiledEffectValueDescription.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers {

// A top-level parameter or a structure member. A member carries only its
// name, shape, class, type and members.
struct CompiledEffectParameterDescription : CompiledEffectValueDescription {
    // Index in the native parameter table; skipped samplers and shaders leave gaps.
    std::uint32_t nativeIndex = 0;
    std::vector<CompiledEffectValueDescription> annotations;
    std::vector<CompiledEffectParameterDescription> members;

    bool operator==(const CompiledEffectParameterDescription&) const = default;
};

}  // namespace VRA::Internal::Renderers
