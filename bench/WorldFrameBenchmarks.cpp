// Whole world frames on Mesa's software renderer, headless: a generated world
// of 100 blocks each way with 50 models, 500 particles and 200 billboards at
// 800 x 480, drawn in the game's order at each effects level, and Ultra also
// at 1280 x 720. Run with LP_NUM_THREADS=2 for the rasterizer threads the
// figures in README.md assume.

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ResourceCreatedEventArgs.h"
#include "framework/math/Color.h"
#include "framework/renderers/opengl/devicetestsupport/HeadlessGlDevice.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "game/render/PostProcess.h"
#include "game/render/UltraFinish.h"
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
using OmbrixDravlin::Game::UltraFinish;
using OmbrixDravlin::Game::WorldRenderer;
using Level = GeneratedScene::Level;

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kFrames = 300;
// Ultra frames are several times slower; fewer still cover the jitter's
// cycle of eight many times over.
constexpr int kUltraFrames = 100;
// The shadow map's far cascade comes back every third frame; programs and
// screen targets are made on the first frames. Ultra's history and exposure
// settle over its first frames.
constexpr int kWarmUpFrames = 6;
const Color kClearColour(0, 35, 98);
const GeneratedScene::Contents kContents{10, 50, 200, 500};

// The device, the scene and the renderer with its screen pass, kept between
// frames as the game keeps them.
class WorldFrames {
public:
    WorldFrames(int width, int height)
        : headless_(width, height), scene_(GeneratedScene::WithDepthBuffer(headless_.Device()), width, height, kContents)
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

    // One Ultra frame; false when the finishing pass declined and High was drawn.
    bool DrawUltra()
    {
        GraphicsDevice& device = headless_.Device();
        const bool throughUltra = scene_.DrawUltra(device, renderer_, post_, ultra_, kClearColour);
        device.Present();
        metagl::glFinish();
        return throughUltra;
    }

    // Buffers, textures, targets and effects made on the device so far.
    std::int64_t ResourcesCreated() const { return resourcesCreated_; }

private:
    VraTest::HeadlessGlDevice headless_;
    GeneratedScene scene_;
    WorldRenderer renderer_;
    PostProcess post_;
    UltraFinish ultra_;
    std::int64_t resourcesCreated_ = 0;
};

// Headless drivers unless the caller picked others.
void UseHeadlessDrivers(VraTest::ScopedEnvironment& environment)
{
    for (const auto& [name, value] : {std::pair{"SDL_VIDEODRIVER", "offscreen"}, std::pair{"SDL_AUDIODRIVER", "dummy"}}) {
        if (std::getenv(name) == nullptr)
            environment.Set(name, value);
    }
}

// Times the benchmark's frames after the warm-up; `draw` draws one frame.
template <typename DrawFrame>
void TimeFrames(benchmark::State& state, const WorldFrames& world, DrawFrame draw)
{
    for (int i = 0; i < kWarmUpFrames; ++i)
        draw();
    const std::int64_t createdBefore = world.ResourcesCreated();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        draw();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / elapsed.count();
    state.counters["gpu_objects_per_frame"] =
        static_cast<double>(world.ResourcesCreated() - createdBefore) / frames;
}

void WorldFrame(benchmark::State& state)
{
    VraTest::ScopedEnvironment environment;
    UseHeadlessDrivers(environment);
    const auto level = static_cast<Level>(state.range(0));
    WorldFrames world(kWidth, kHeight);
    TimeFrames(state, world, [&] { world.Draw(level); });
}
BENCHMARK(WorldFrame)
    ->ArgName("level")
    ->Arg(static_cast<int>(Level::Low))
    ->Arg(static_cast<int>(Level::Medium))
    ->Arg(static_cast<int>(Level::High))
    ->Iterations(kFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The Ultra level at a window's width and height. A frame drawn as High
// instead (the finishing pass declined) fails the benchmark rather than
// report High's figures as Ultra's.
void WorldFrameUltra(benchmark::State& state)
{
    VraTest::ScopedEnvironment environment;
    UseHeadlessDrivers(environment);
    WorldFrames world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bool everyFrameUltra = true;
    TimeFrames(state, world, [&] { everyFrameUltra = world.DrawUltra() && everyFrameUltra; });
    if (!everyFrameUltra)
        state.SkipWithError("the finishing pass declined a frame; it was drawn as High");
}
BENCHMARK(WorldFrameUltra)
    ->ArgNames({"width", "height"})
    ->Args({kWidth, kHeight})
    ->Args({1280, 720})
    ->Iterations(kUltraFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
