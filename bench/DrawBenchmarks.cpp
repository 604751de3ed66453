// The device's cost per draw call: argument checks, the draw record, the
// stream description and validation, against a renderer that only counts.

#include "bench/BenchDevice.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/IVertexBufferRenderer.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/RendererDrawStates.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/tests/RecordingRenderer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

using namespace Microsoft::Xna::Framework::Graphics;

namespace {

constexpr int drawsPerIteration = 100000;

// Keeps only the number of indexed draws and the last record's stride, so the
// measurement is the device's work and not the fake's. Like a real renderer it
// takes the draw states in one call.
class CountingRenderer : public VRA::Testing::MinimalRenderer {
public:
    std::int64_t indexedDraws = 0;
    std::int64_t stateBlocks = 0;
    std::int32_t lastStride = 0;

    void ApplyDrawStatesEXT(const VRA::Internal::Renderers::RendererDrawStates&) override { ++stateBlocks; }

    void DrawIndexedPrimitivesEx(const VRA::Internal::Renderers::IVertexBufferRenderer&,
        const VRA::Internal::Renderers::IIndexBufferRenderer&, const Matrix&, const Matrix&, const Matrix&,
        PrimitiveType, int, const VRA::Internal::Renderers::GpuDrawParams& params) override
    {
        ++indexedDraws;
        lastStride = params.perVertexStride;
    }
};

// A stock-like effect: it writes a few flags and its world matrix, and like
// the stock effects it reports changes of them.
class FlatEffect : public Effect {
public:
    explicit FlatEffect(GraphicsDevice& device) : Effect(device) { TrackDrawParamChanges(); }

    void FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const override
    {
        params.vertexColorEnabled = true;
        params.textureEnabled = false;
        params.lightingEnabled = false;
        params.world[12] = 1;
    }
};

class DrawScene {
public:
    DrawScene()
        : bench_([this] {
              auto renderer = std::make_unique<CountingRenderer>();
              renderer_ = renderer.get();
              return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(std::move(renderer));
          })
    {
        GraphicsDevice& device = bench_.device();
        vertices_ = std::make_unique<VertexBuffer>(device, VertexPositionColor::getVertexDeclarationStatic(), 1024,
                                                   BufferUsage::None);
        indices_ = std::make_unique<IndexBuffer>(device, IndexElementSize::SixteenBits, 3072, BufferUsage::None);
        effect_ = std::make_unique<FlatEffect>(device);
        device.SetVertexBuffer(vertices_.get());
        device.SetIndexBuffer(indices_.get());
        effect_->Apply();
    }

    GraphicsDevice& device() { return bench_.device(); }
    VertexBuffer& vertices() { return *vertices_; }
    IndexBuffer& indices() { return *indices_; }
    CountingRenderer& renderer() { return *renderer_; }

private:
    CountingRenderer* renderer_ = nullptr;
    BenchDevice bench_;
    std::unique_ptr<VertexBuffer> vertices_;
    std::unique_ptr<IndexBuffer> indices_;
    std::unique_ptr<FlatEffect> effect_;
};

void DrawIndexedPrimitives(benchmark::State& state)
{
    DrawScene scene;
    GraphicsDevice& device = scene.device();
    for (auto _ : state) {
        for (int i = 0; i < drawsPerIteration; ++i) {
            device.DrawIndexedPrimitives(PrimitiveType::TriangleList, i & 63, 0, 512, (i & 7) * 3, 256);
        }
        benchmark::DoNotOptimize(scene.renderer().lastStride);
    }
    const double draws = static_cast<double>(state.iterations()) * drawsPerIteration;
    state.counters["time_per_draw"] = benchmark::Counter(draws, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["draws_seen"] = static_cast<double>(scene.renderer().indexedDraws);
}

// The other side of the ratio: the same renderer call made directly with a
// record prepared once, as if the device cost nothing.
void DrawIndexedPrimitivesDirect(benchmark::State& state)
{
    DrawScene scene;
    VRA::Internal::Renderers::IGraphicsRenderer& renderer = scene.renderer();
    const auto& vertices = *scene.vertices().GetRendererInternal();
    const auto& indices = *scene.indices().GetRendererInternal();
    const Microsoft::Xna::Framework::Matrix identity = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    VRA::Internal::Renderers::GpuDrawParams record;
    record.perVertexStride = 16;
    record.numVertices = 512;
    for (auto _ : state) {
        for (int i = 0; i < drawsPerIteration; ++i) {
            record.baseVertex = i & 63;
            record.startIndex = (i & 7) * 3;
            benchmark::DoNotOptimize(&record);
            renderer.DrawIndexedPrimitivesEx(
                vertices, indices, identity, identity, identity, PrimitiveType::TriangleList, 256, record);
        }
        benchmark::DoNotOptimize(scene.renderer().lastStride);
    }
    const double draws = static_cast<double>(state.iterations()) * drawsPerIteration;
    state.counters["time_per_draw"] = benchmark::Counter(draws, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(DrawIndexedPrimitives)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawIndexedPrimitivesDirect)->Unit(benchmark::kMillisecond);
