#pragma once

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// Which of the ordered solidity rules decides for a block type, once the
// crates and boxes have been tested. Some rules still look at the point or
// at the moment.
enum class HeroSolidRule : std::uint8_t {
    Free,           // empty, walk-through, belts, lift blocks, water, bars, ...
    Lava,           // solid below the animated surface
    Temporary,      // free while temporary blocks are open, else shaped
    Solid,          // always a whole block
    Plate,          // the profile of a fan on its pole
    OneWay,         // solid in its top half for feet from above
    FlightBarrier,  // free for fliers, else shaped
    Shaped,         // whole block, or its shape mask for fine probes
};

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
    HeroSolidRule rule = HeroSolidRule::Free;

    bool isLava() const { return animationIcon == kLavaIcon; }

    static constexpr std::int16_t kLavaIcon = 68;
    static constexpr std::uint16_t kLastType = 440;

    // Bars are hung from, not walked into.
    static bool IsBar(std::uint16_t type) { return type == 138 || type == 202; }

    // Types above the last type read the air entry.
    static const HeroBlockFacts& Of(std::uint16_t type)
    {
        return Table()[type <= kLastType ? type : kLastType + 1];
    }

private:
    using FactsTable = std::array<HeroBlockFacts, kLastType + 2>;
    static const FactsTable& Table();
};

}  // namespace OmbrixDravlin::Game
