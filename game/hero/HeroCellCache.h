#pragma once

#include "game/hero/HeroBlockFacts.h"
#include "game/worlds/World.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// Block types of recently probed cells. A sweep probes the same few cells
// dozens of times; the cache lives only while one hero operation holds the
// world constant, and forgets everything when asked about another world.
class HeroCellCache {
public:
    struct Cell {
        std::uint16_t type = 0;
        const HeroBlockFacts* facts = nullptr;
    };

    const Cell& At(const Worlds::World& world, int x, int y, int z)
    {
        if (world_ != &world)
            Reset(world);
        const std::int32_t key = (z * size_ + y) * size_ + x;
        Entry& entry = entries_[static_cast<std::uint32_t>(key) % kEntries];
        if (entry.key != key)
            Fill(entry, key, x, y, z);
        return entry.cell;
    }

private:
    struct Entry {
        std::int32_t key = -1;
        Cell cell;
    };
    static constexpr std::uint32_t kEntries = 64;

    void Reset(const Worlds::World& world);
    void Fill(Entry& entry, std::int32_t key, int x, int y, int z) const;

    const Worlds::World* world_ = nullptr;
    std::int32_t size_ = 0;
    std::array<Entry, kEntries> entries_{};
};

}  // namespace OmbrixDravlin::Game
