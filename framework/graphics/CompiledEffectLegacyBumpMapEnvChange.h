#pragma once

#include <array>
#include <cstdint>

namespace VRA::Internal::Renderers {

// The bump-mapping values one pass sets for one stage, in the order of
// CompiledEffectLegacyBumpMapEnvState; bit i of mask marks values[i].
struct CompiledEffectLegacyBumpMapEnvChange {
    std::uint32_t stage = 0;
    std::uint8_t mask = 0;
    std::array<float, 6> values{};

    bool operator==(const CompiledEffectLegacyBumpMapEnvChange&) const = default;
};

}  // namespace VRA::Internal::Renderers
