#include "game/hero/HeroBlockFacts.h"

#include "game/worlds/BlockDefinitionRegistry.h"

#include <array>

namespace OmbrixDravlin::Game {
namespace {

using HeroFactsTable = std::array<HeroBlockFacts, BlockDefinitionRegistry::kLastType + 2>;

HeroBlockFacts heroFactsFrom(const BlockDefinition& definition)
{
    HeroBlockFacts facts;
    facts.animationIcon = static_cast<std::int16_t>(definition.animationBase);
    facts.shapeMask = definition.quarterMask;
    facts.water = definition.water;
    facts.walkThrough = definition.passable;
    // The fans stand on a pole: their solid part is the plate-shaped profile.
    facts.plate = definition.hazardKind == HazardKind::Fan;
    // The registry carries no one-way platforms yet.
    facts.oneWay = false;
    facts.sawBlade = definition.hazardKind == HazardKind::SawBlade;
    return facts;
}

HeroFactsTable buildHeroFactsTable()
{
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    HeroFactsTable table;
    for (std::size_t type = 0; type < table.size(); ++type)
        table[type] = heroFactsFrom(registry.Get(static_cast<std::uint16_t>(type)));
    return table;
}

}  // namespace

const HeroBlockFacts& HeroBlockFacts::Of(std::uint16_t type)
{
    static const HeroFactsTable table = buildHeroFactsTable();
    return table[type <= BlockDefinitionRegistry::kLastType ? type : BlockDefinitionRegistry::kLastType + 1];
}

}  // namespace OmbrixDravlin::Game
