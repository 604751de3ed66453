#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/UniformIntegerDraw.h"
#include "game/sound/Sound.h"
#include "game/worlds/Block.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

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
    for (auto _ : state) {
        runtime.Update(1.0f / 60.0f, false);
        system.Update(1.0f / 60.0f, runtime, sound, input);
        benchmark::DoNotOptimize(system.events.data());
    }
    state.counters["active"] = static_cast<double>(std::count_if(runtime.moveObjects.begin(),
        runtime.moveObjects.end(), [](const MobileObjSpec& object) { return object.active; }));
}
BENCHMARK(BM_InteractionTick500);

} // namespace
