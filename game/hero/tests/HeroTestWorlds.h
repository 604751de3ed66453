#pragma once

#include "game/hero/HeroBlockFacts.h"
#include "game/worlds/Block.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace HeroTest {

using OmbrixDravlin::BlockDefinition;
using OmbrixDravlin::BlockDefinitionRegistry;
using OmbrixDravlin::Worlds::Block;
using OmbrixDravlin::Worlds::World;

inline std::uint16_t FirstTypeWhere(const std::function<bool(const BlockDefinition&)>& wanted)
{
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    for (std::uint16_t type = 1; type <= BlockDefinitionRegistry::kLastType; ++type) {
        if (wanted(registry.Get(type)))
            return type;
    }
    throw std::logic_error("no block type has the wanted properties");
}

// Types the hero's rules do not single out by number.
inline bool IsOrdinaryType(std::uint16_t type)
{
    return !(type >= 110 && type <= 125) && type != 138 && type != 202 && type != 214 && type != 324
        && type != 404 && !(type >= 317 && type <= 323) && !(type >= 182 && type <= 183)
        && !(type >= 334 && type <= 336) && type < 421;
}

inline std::uint16_t OrdinaryTypeWithMask(std::uint16_t mask)
{
    return FirstTypeWhere([mask](const BlockDefinition& d) {
        return d.quarterMask == mask && !d.passable && !d.water && IsOrdinaryType(d.type)
            && d.hazardKind == OmbrixDravlin::HazardKind::None;
    });
}

inline std::uint16_t SolidCubeType()
{
    return OrdinaryTypeWithMask(0xFFFF);
}

inline std::uint16_t WaterType()
{
    return FirstTypeWhere([](const BlockDefinition& d) { return d.water; });
}

inline std::uint16_t LavaType()
{
    return FirstTypeWhere([](const BlockDefinition& d) { return d.hazardKind == OmbrixDravlin::HazardKind::Lava; });
}

inline std::uint16_t HangingBarType()
{
    return FirstTypeWhere([](const BlockDefinition& d) { return d.shape == OmbrixDravlin::BlockShape::Bar; });
}

inline std::uint16_t WalkThroughType()
{
    return FirstTypeWhere([](const BlockDefinition& d) { return d.passable && IsOrdinaryType(d.type); });
}

inline void Put(World& world, int x, int y, int z, std::uint16_t type)
{
    world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
                   Block(static_cast<std::uint16_t>(type << 4)));
}

// A world with a solid floor filling the rows 0..floorTop.
inline World FlatWorld(std::uint8_t chunks = 1, int floorTop = 0)
{
    World world(chunks);
    const std::uint16_t cube = SolidCubeType();
    const int n = world.blocksPerAxis();
    for (int y = 0; y <= floorTop; ++y)
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                Put(world, x, y, z, cube);
    return world;
}

// Hero coordinates of the centre of cell (cx, cz).
inline float HeroX(int cx)
{
    return static_cast<float>(cx) - 50.0f;
}

}  // namespace HeroTest
