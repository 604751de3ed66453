#include "game/hero/HeroCellCache.h"

namespace OmbrixDravlin::Game {

void HeroCellCache::Reset(const Worlds::World& world)
{
    entries_.fill(Entry{});
    world_ = &world;
    size_ = world.blocksPerAxis();
}

void HeroCellCache::Fill(Entry& entry, std::int32_t key, int x, int y, int z) const
{
    entry.key = key;
    entry.cell.type = world_
                          ->getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                                     static_cast<std::uint16_t>(z))
                          .type();
    entry.cell.facts = &HeroBlockFacts::Of(entry.cell.type);
}

}  // namespace OmbrixDravlin::Game
