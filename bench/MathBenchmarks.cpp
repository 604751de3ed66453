#include "framework/math/Matrix.h"
#include "framework/math/Quaternion.h"
#include "framework/math/Vector3.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

using namespace Microsoft::Xna::Framework;

namespace {

Matrix sampleWorld()
{
    return Matrix::CreateScale(1.5f) * Matrix::CreateFromYawPitchRoll(0.3f, -0.2f, 0.1f)
        * Matrix::CreateTranslation(4.0f, -2.0f, 9.0f);
}

std::vector<Vector3> samplePoints(std::size_t count)
{
    std::vector<Vector3> points(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto f = static_cast<float>(i);
        points[i] = Vector3(f * 0.25f, 1.0f - f * 0.5f, f * 0.125f + 3.0f);
    }
    return points;
}

void MatrixMultiply(benchmark::State& state)
{
    const Matrix view = Matrix::CreateLookAt(Vector3(0, 5, 10), Vector3::Zero, Vector3::Up);
    Matrix world = sampleWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world);
        Matrix product = world * view;
        benchmark::DoNotOptimize(product);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MatrixMultiply);

// The element-by-element form the product had before, for comparison.
void MatrixMultiplyElementwise(benchmark::State& state)
{
    const Matrix view = Matrix::CreateLookAt(Vector3(0, 5, 10), Vector3::Zero, Vector3::Up);
    Matrix world = sampleWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world);
        Matrix product = Matrix::MultiplyPortable(world, view);
        benchmark::DoNotOptimize(product);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MatrixMultiplyElementwise);

// A chain of products, the shape of a bone hierarchy.
void MatrixMultiplyChain(benchmark::State& state)
{
    const std::vector<Matrix> locals(static_cast<std::size_t>(state.range(0)), sampleWorld());
    std::vector<Matrix> absolute(locals.size());
    for (auto _ : state) {
        Matrix parent = Matrix::getIdentityProperty();
        for (std::size_t i = 0; i < locals.size(); ++i) {
            parent = locals[i] * parent;
            absolute[i] = parent;
        }
        benchmark::DoNotOptimize(absolute.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(MatrixMultiplyChain)->Arg(64);

void Vector3TransformArrayByMatrix(benchmark::State& state)
{
    const std::vector<Vector3> source = samplePoints(static_cast<std::size_t>(state.range(0)));
    std::vector<Vector3> destination(source.size());
    const Matrix world = sampleWorld();
    for (auto _ : state) {
        Vector3::Transform(source, world, destination);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Vector3TransformArrayByMatrix)->Arg(1024)->Arg(65536);

void Vector3TransformArrayByQuaternion(benchmark::State& state)
{
    const std::vector<Vector3> source = samplePoints(static_cast<std::size_t>(state.range(0)));
    std::vector<Vector3> destination(source.size());
    const Quaternion rotation = Quaternion::CreateFromYawPitchRoll(0.3f, -0.2f, 0.1f);
    for (auto _ : state) {
        Vector3::Transform(source, rotation, destination);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Vector3TransformArrayByQuaternion)->Arg(1024)->Arg(65536);

// The single-value transform called in a caller's own loop.
void Vector3TransformEach(benchmark::State& state)
{
    const std::vector<Vector3> source = samplePoints(static_cast<std::size_t>(state.range(0)));
    std::vector<Vector3> destination(source.size());
    const Matrix world = sampleWorld();
    for (auto _ : state) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            destination[i] = Vector3::Transform(source[i], world);
        }
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Vector3TransformEach)->Arg(1024);

}  // namespace
