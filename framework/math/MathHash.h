#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace VRA::Internal::Math {

// Hash of float components: zero of either sign adds nothing, any other value
// its bits. The sum wraps, so it is formed unsigned.
constexpr std::int32_t HashSingles(std::initializer_list<float> components)
{
    std::uint32_t sum = 0;
    for (const float c : components) {
        sum += c == 0.0f ? 0u : std::bit_cast<std::uint32_t>(c);
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace VRA::Internal::Math
