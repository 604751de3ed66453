#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace Microsoft::Xna::Framework;

namespace {

constexpr std::size_t volumeCount = 100000;

// A camera in the middle of a world 256 units wide, looking along it: about a
// quarter of the volumes lie inside, some across the planes, the rest outside.
BoundingFrustum cameraFrustum()
{
    const Matrix view = Matrix::CreateLookAt(Vector3(0, 16, 0), Vector3(100, 0, 20), Vector3::Up);
    const Matrix projection = Matrix::CreatePerspectiveFieldOfView(1.0f, 16.0f / 9.0f, 0.1f, 300.0f);
    return BoundingFrustum(view * projection);
}

class Scatter {
public:
    float next(float low, float high)
    {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const auto unit = static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
        return low + (high - low) * unit;
    }

    Vector3 nextPoint() { return Vector3(next(-128, 128), next(-32, 64), next(-128, 128)); }

private:
    std::uint64_t state = 2024;
};

std::vector<BoundingSphere> scatteredSpheres()
{
    Scatter scatter;
    std::vector<BoundingSphere> spheres;
    spheres.reserve(volumeCount);
    for (std::size_t i = 0; i < volumeCount; ++i) {
        spheres.emplace_back(scatter.nextPoint(), scatter.next(0.5f, 8.0f));
    }
    return spheres;
}

std::vector<BoundingBox> scatteredBoxes()
{
    Scatter scatter;
    std::vector<BoundingBox> boxes;
    boxes.reserve(volumeCount);
    for (std::size_t i = 0; i < volumeCount; ++i) {
        const Vector3 center = scatter.nextPoint();
        const Vector3 half(scatter.next(0.5f, 8.0f), scatter.next(0.5f, 8.0f), scatter.next(0.5f, 8.0f));
        boxes.emplace_back(center - half, center + half);
    }
    return boxes;
}

// Runs one visibility test over every volume per iteration, as a frame does.
template <typename Volume, typename IsVisible>
void cullAll(benchmark::State& state, const std::vector<Volume>& volumes, IsVisible isVisible)
{
    std::size_t visible = 0;
    for (auto _ : state) {
        visible = 0;
        for (const Volume& volume : volumes) {
            visible += isVisible(volume) ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(volumes.size()));
    state.counters["visible"] = static_cast<double>(visible);
}

// The world renderer's per-frame cull of models by their bounding spheres.
void FrustumContainsSphere(benchmark::State& state)
{
    const BoundingFrustum frustum = cameraFrustum();
    cullAll(state, scatteredSpheres(),
        [&](const BoundingSphere& sphere) { return frustum.Contains(sphere) != ContainmentType::Disjoint; });
}
BENCHMARK(FrustumContainsSphere)->Unit(benchmark::kMillisecond);

void FrustumIntersectsBox(benchmark::State& state)
{
    const BoundingFrustum frustum = cameraFrustum();
    cullAll(state, scatteredBoxes(), [&](const BoundingBox& box) { return frustum.Intersects(box); });
}
BENCHMARK(FrustumIntersectsBox)->Unit(benchmark::kMillisecond);

}  // namespace
