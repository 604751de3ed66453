#include "game/hero/MirvoController.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/World.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using OmbrixDravlin::BlockDefinitionRegistry;
using OmbrixDravlin::Game::MirvoController;
using OmbrixDravlin::Worlds::Block;
using OmbrixDravlin::Worlds::World;

std::uint16_t plainCubeType()
{
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    for (std::uint16_t type = 1; type <= BlockDefinitionRegistry::kLastType; ++type) {
        const auto& definition = registry.Get(type);
        if (definition.quarterMask == 0xFFFF && !definition.passable && !definition.water
            && definition.hazardKind == OmbrixDravlin::HazardKind::None)
            return type;
    }
    return 1;
}

// A full-size world: a floor with a low wall every eight blocks.
World heroCourse()
{
    World world(10);
    const Block cube(static_cast<std::uint16_t>(plainCubeType() << 4));
    for (std::uint16_t z = 0; z < 100; ++z) {
        for (std::uint16_t x = 0; x < 100; ++x) {
            world.setBlock(x, 0, z, cube);
            if (x % 8 == 0 && z % 5 != 0)
                world.setBlock(x, 1, z, cube);
        }
    }
    return world;
}

// Walking and turning on the ground with a jump every five seconds: the tick
// of ordinary play. Airborne ticks sweep longer moves and cost more.
void HeroStepWalking(benchmark::State& state)
{
    const World world = heroCourse();
    MirvoController hero;
    hero.SetPosition(0.0f, 1.0f, 0.0f);
    hero.SettleOnGround(world, false);
    std::uint32_t tick = 0;
    for (auto _ : state) {
        const bool jump = tick % 300 < 3;
        const float steer = tick % 240 < 60 ? 0.5f : 0.0f;
        hero.Step(world, steer, 1.0f, jump, false, false, 1.0f / 60.0f, false, false, false, false, false);
        benchmark::DoNotOptimize(hero.position);
        ++tick;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HeroStepWalking);

}  // namespace
