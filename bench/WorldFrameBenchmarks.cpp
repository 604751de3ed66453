// Whole world frames on Mesa's software renderer, headless: a generated world
// of 100 blocks each way with 50 models, 500 particles and 200 billboards at
// 800 x 480, drawn in the game's order at each effects level. Run with
// LP_NUM_THREADS=2 for the rasterizer threads the figures in README.md assume.

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ResourceCreatedEventArgs.h"
#include "framework/math/Color.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "game/render/PostProcess.h"
#include "game/render/WorldRenderer.h"
#include "game/render/realgl/tests/GeneratedScene.h"
#include "testsupport/ScopedEnvironment.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

using GameRenderTest::GeneratedScene;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using Microsoft::Xna::Framework::Graphics::ResourceCreatedEventArgs;
using OmbrixDravlin::Game::PostProcess;
using OmbrixDravlin::Game::WorldRenderer;
using Level = GeneratedScene::Level;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kFrames = 300;
// The shadow map's far cascade comes back every third frame; programs and
// screen targets are made on the first frames.
constexpr int kWarmUpFrames = 6;
const Color kClearColour(0, 35, 98);
const GeneratedScene::Contents kContents{10, 50, 200, 500};

// The device, the scene and the renderer with its screen pass, kept between
// frames as the game keeps them.
class WorldFrames {
public:
    WorldFrames() : scene_(GeneratedScene::WithDepthBuffer(headless_.Device()), kWidth, kHeight, kContents)
    {
        headless_.Device().ResourceCreated += [this](System::Object*, const ResourceCreatedEventArgs&) {
            ++resourcesCreated_;
        };
    }

    // One frame in the game's order, finished by the driver before it returns.
    void Draw(Level level)
    {
        GraphicsDevice& device = headless_.Device();
        scene_.Draw(device, renderer_, post_, level, kClearColour);
        device.Present();
        metagl::glFinish();
    }

    // Buffers, textures, targets and effects made on the device so far.
    std::int64_t ResourcesCreated() const { return resourcesCreated_; }

private:
    VraTest::HeadlessGlDevice headless_{kWidth, kHeight};
    GeneratedScene scene_;
    WorldRenderer renderer_;
    PostProcess post_;
    std::int64_t resourcesCreated_ = 0;
};

void WorldFrame(benchmark::State& state)
{
    // Headless drivers unless the caller picked others.
    VraTest::ScopedEnvironment environment;
    for (const auto& [name, value] : {std::pair{"SDL_VIDEODRIVER", "offscreen"}, std::pair{"SDL_AUDIODRIVER", "dummy"}}) {
        if (std::getenv(name) == nullptr)
            environment.Set(name, value);
    }
    const auto level = static_cast<Level>(state.range(0));
    WorldFrames world;
    for (int i = 0; i < kWarmUpFrames; ++i)
        world.Draw(level);

    const std::int64_t createdBefore = world.ResourcesCreated();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        world.Draw(level);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / elapsed.count();
    state.counters["gpu_objects_per_frame"] =
        static_cast<double>(world.ResourcesCreated() - createdBefore) / frames;
}
BENCHMARK(WorldFrame)
    ->ArgName("level")
    ->Arg(static_cast<int>(Level::Low))
    ->Arg(static_cast<int>(Level::Medium))
    ->Arg(static_cast<int>(Level::High))
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
