#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

// The block definition facts the hero's probes read, one compact record per
// block type, derived once from the block definition registry.
struct HeroBlockFacts {
    std::int16_t animationIcon = 0;
    std::uint16_t shapeMask = 0;
    bool water = false;
    bool walkThrough = false;
    bool plate = false;
    bool oneWay = false;
    bool sawBlade = false;

    bool isLava() const { return animationIcon == kLavaIcon; }

    static constexpr std::int16_t kLavaIcon = 68;
    static constexpr std::uint16_t kFullShape = 0xFFFF;

    // Types above the registry's last type read the air entry.
    static const HeroBlockFacts& Of(std::uint16_t type);
};

}  // namespace OmbrixDravlin::Game
