#include "game/hero/HeroBlockFacts.h"

#include "game/worlds/BlockDefinitionRegistry.h"

namespace OmbrixDravlin::Game {
namespace {

static_assert(HeroBlockFacts::kLastType == BlockDefinitionRegistry::kLastType);

HeroSolidRule solidRuleOf(std::uint16_t type, const HeroBlockFacts& facts)
{
    if (type == 0 || facts.walkThrough)
        return HeroSolidRule::Free;
    if (facts.isLava())
        return HeroSolidRule::Lava;
    if (type == 324)
        return HeroSolidRule::Temporary;
    if ((type >= 182 && type <= 183) || (type >= 334 && type <= 336) || (type >= 421 && type <= 440))
        return HeroSolidRule::Solid;
    if (facts.plate)
        return HeroSolidRule::Plate;
    if (type == 404 || (type >= 317 && type <= 323))
        return HeroSolidRule::Free;
    if (facts.oneWay)
        return HeroSolidRule::OneWay;
    if ((type >= 110 && type <= 125) || facts.water || HeroBlockFacts::IsBar(type))
        return HeroSolidRule::Free;
    if (type == 214)
        return HeroSolidRule::FlightBarrier;
    return HeroSolidRule::Shaped;
}

HeroBlockFacts heroFactsFrom(std::uint16_t type, const BlockDefinition& definition)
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
    facts.rule = solidRuleOf(type, facts);
    return facts;
}

}  // namespace

const HeroBlockFacts::FactsTable& HeroBlockFacts::Table()
{
    static const FactsTable table = [] {
        const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
        FactsTable built;
        for (std::uint16_t type = 0; type <= kLastType; ++type)
            built[type] = heroFactsFrom(type, registry.Get(type));
        built[kLastType + 1] = heroFactsFrom(0, registry.Get(0));
        return built;
    }();
    return table;
}

}  // namespace OmbrixDravlin::Game
