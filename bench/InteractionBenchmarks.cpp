#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace {

using namespace OmbrixDravlin::Game;
namespace Def = OmbrixDravlin::Def;

// One interaction tick over 500 objects of mixed families (target: under 200 us).
void BM_InteractionTick500(benchmark::State& state)
{
    WorldRuntime runtime;
    Sound sound([] { return std::int64_t{0}; });
    InteractionSystem system;
    std::mt19937 level(7u);
    for (int x = 20; x < 80; ++x)
        for (int z = 20; z < 80; ++z)
            runtime.world->setBlock(static_cast<std::uint16_t>(x), 0, static_cast<std::uint16_t>(z),
                OmbrixDravlin::Worlds::Block::ofType(1));
    const Def::ObjectType kinds[] = {1, 12, 2, 3, 17, 32, 33, 5, 6, 29, 96};
    for (int i = 0; i < 500; ++i) {
        const Def::ObjectType type = kinds[UniformIntegerDraw(level, 0, 10)];
        const auto x = static_cast<float>(UniformIntegerDraw(level, -28, 28));
        const auto z = static_cast<float>(UniformIntegerDraw(level, -28, 28));
        MobileObjSpec object = InteractionSystem::SpawnedRecord(type, {x, 1.0f, z});
        object.end = {x + 3.0f, 1.0f, z};
        runtime.moveObjects.push_back(object);
    }
    InteractionTickInput input;
    input.heroX = 40.0f;
    input.heroY = 1.0f;
    const float dt = 1.0f / 60.0f;
    const std::vector<MobileObjSpec> level500 = runtime.moveObjects;
    // The first tick scans the world for emitters and counts the treasures;
    // every measured tick starts after it.
    system.Update(dt, runtime, sound, input);
    const InteractionSystem settled = system;
    const auto countActive = [&runtime] {
        return std::count_if(runtime.moveObjects.begin(), runtime.moveObjects.end(),
            [](const MobileObjSpec& object) { return object.active; });
    };
    std::ptrdiff_t walked = 0;
    for (auto _ : state) {
        // The tick spawns shots and flashes; each measured tick starts again
        // from the 500 objects so the list does not grow from run to run.
        state.PauseTiming();
        runtime.moveObjects = level500;
        system = settled;
        runtime.Update(dt, false);
        walked = countActive();
        state.ResumeTiming();
        system.Update(dt, runtime, sound, input);
        benchmark::DoNotOptimize(system.events.data());
    }
    state.counters["active"] = static_cast<double>(walked);
    state.counters["active_after"] = static_cast<double>(countActive());
}
BENCHMARK(BM_InteractionTick500);

} // namespace
