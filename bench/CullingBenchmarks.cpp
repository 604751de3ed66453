#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingFrustum.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include "framework/math/FrustumBoxPrecheck.h"
#include "framework/math/tests/FrustumBoxCases.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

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

// The other side of the ratio: every box through the convex test.
void FrustumIntersectsBoxConvexTestOnly(benchmark::State& state)
{
    const BoundingFrustum frustum = cameraFrustum();
    cullAll(state, scatteredBoxes(),
        [&](const BoundingBox& box) { return frustum.IntersectsByConvexTestInternal(box); });
}
BENCHMARK(FrustumIntersectsBoxConvexTestOnly)->Unit(benchmark::kMillisecond);

VRA::Internal::Math::FrustumBoxPrecheck precheckOf(const BoundingFrustum& frustum)
{
    const std::vector<Vector3> corners = frustum.GetCorners();
    std::array<Vector3, 8> cornerArray;
    std::copy(corners.begin(), corners.end(), cornerArray.begin());
    return {{frustum.getNearProperty(), frustum.getFarProperty(), frustum.getLeftProperty(),
                frustum.getRightProperty(), frustum.getTopProperty(), frustum.getBottomProperty()},
        cornerArray};
}

// Ten million seeded frusta and boxes (cameras, random and spoilt matrices;
// boxes inside, across, touching, outside, flat, inverted, non-finite): the
// shortcut's answer against the convex test's. The only disagreements allowed
// are boxes the planes put inside whose centre lies in the corners' hull,
// where the convex test stalled and reported no overlap.
void FrustumBoxShortcutCrossCheck(benchmark::State& state)
{
    constexpr std::int64_t total = 10'000'000;
    constexpr int boxesPerFrustum = 100;
    using Verdict = VRA::Internal::Math::FrustumBoxPrecheck::Verdict;
    std::int64_t decided = 0;
    std::int64_t mended = 0;
    std::int64_t wrong = 0;
    for (auto _ : state) {
        MathTests::FrustumBoxCases cases(20240611u);
        for (std::int64_t done = 0; done < total; done += boxesPerFrustum) {
            const BoundingFrustum frustum(cases.nextFrustumMatrix());
            const auto precheck = precheckOf(frustum);
            for (int i = 0; i < boxesPerFrustum; ++i) {
                const BoundingBox box = cases.nextBox(frustum);
                const Verdict verdict = precheck.Classify(box);
                decided += verdict == Verdict::Undecided ? 0 : 1;
                if (frustum.Intersects(box) == frustum.IntersectsByConvexTestInternal(box)) {
                    continue;
                }
                const bool inHull = MathTests::InsideCornerHull(frustum.GetCorners(), (box.Min + box.Max) * 0.5f);
                (verdict == Verdict::Inside && inHull ? mended : wrong) += 1;
            }
        }
    }
    state.counters["cases"] = static_cast<double>(total);
    state.counters["decided_by_planes"] = static_cast<double>(decided);
    state.counters["convex_test_stalls_mended"] = static_cast<double>(mended);
    state.counters["disagreements"] = static_cast<double>(wrong);
    if (wrong != 0) {
        state.SkipWithError("the shortcut disagreed with the convex test");
    }
}
BENCHMARK(FrustumBoxShortcutCrossCheck)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
