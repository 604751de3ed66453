#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// A uniform integer in [low, high] from an engine of 32-bit outputs, by the
// nearly-divisionless method. Written out rather than taken from a library
// distribution so that every platform draws the same sequence.
template <typename Engine>
std::int32_t UniformIntegerDraw(Engine& engine, std::int32_t low, std::int32_t high)
{
    const auto base = static_cast<std::uint32_t>(low);
    const std::uint32_t span = static_cast<std::uint32_t>(high) - base;
    if (span == 0xFFFFFFFFu)
        return static_cast<std::int32_t>(base + static_cast<std::uint32_t>(engine()));
    const std::uint32_t range = span + 1u;
    std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(engine())} * range;
    if (static_cast<std::uint32_t>(product) < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t{static_cast<std::uint32_t>(engine())} * range;
    }
    return static_cast<std::int32_t>(base + static_cast<std::uint32_t>(product >> 32));
}

} // namespace OmbrixDravlin::Game
