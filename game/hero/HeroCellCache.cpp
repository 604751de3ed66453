#include "game/hero/HeroCellCache.h"

#include "game/hero/HeroCells.h"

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
    entry.cell.type = HeroCells::TypeAt(*world_, x, y, z);
    entry.cell.facts = &HeroBlockFacts::Of(entry.cell.type);
}

}  // namespace OmbrixDravlin::Game
