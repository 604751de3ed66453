#include "game/terrain/ReliefChunkGi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;

constexpr int kGiCellsPerAxis = 8;
constexpr std::size_t kGiCells = 512;

struct GiSum {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    int count = 0;
};

// 2 * axis + (1 when the normal points along the axis); -1 for a zero normal.
int GiDirection(const Vector3& normal)
{
    int axis = 0;
    float best = normal.X;
    if (std::abs(normal.Y) > std::abs(best)) {
        axis = 1;
        best = normal.Y;
    }
    if (std::abs(normal.Z) > std::abs(best)) {
        axis = 2;
        best = normal.Z;
    }
    if (best == 0.0f) {
        return -1;
    }
    return 2 * axis + (best > 0.0f ? 1 : 0);
}

int GiCellCoordinate(float value)
{
    const float cell = std::floor(value);
    return cell >= 0.0f && cell < static_cast<float>(kGiCellsPerAxis) ? static_cast<int>(cell) : -1;
}

std::array<float, 3> GiAverage(const std::array<float, 3>& sum, int count)
{
    return {sum[0] / static_cast<float>(count), sum[1] / static_cast<float>(count),
            sum[2] / static_cast<float>(count)};
}

int GiChannel(float value)
{
    return static_cast<int>(std::clamp(std::round(value), 0.0f, 255.0f));
}

} // namespace

std::array<Color, kReliefGiEntries> ReliefChunkGi(const VraEngine::Graphics::MeshData& mesh, const Vector3& boxMin)
{
    std::array<GiSum, kReliefGiEntries> sums{};
    const std::size_t vertices = std::min({mesh.positions.size(), mesh.normals.size(), mesh.colors.size()});
    for (std::size_t i = 0; i < vertices; ++i) {
        const Vector3& normal = mesh.normals[i];
        const int direction = GiDirection(normal);
        if (direction < 0) {
            continue;
        }
        // Back a little along the normal into the block the face belongs to.
        const Vector3 inside = mesh.positions[i] - 0.25f * normal - boxMin;
        const int x = GiCellCoordinate(inside.X);
        const int y = GiCellCoordinate(inside.Y);
        const int z = GiCellCoordinate(inside.Z);
        if (x < 0 || y < 0 || z < 0) {
            continue;
        }
        GiSum& sum = sums[static_cast<std::size_t>(direction * 512 + y * 64 + z * 8 + x)];
        const Color& colour = mesh.colors[i];
        sum.r += colour.getRProperty();
        sum.g += colour.getGProperty();
        sum.b += colour.getBProperty();
        ++sum.count;
    }

    std::array<std::array<float, 3>, kReliefGiEntries> means{};
    std::array<float, 3> overallSum{};
    int overallCount = 0;
    for (std::size_t i = 0; i < kReliefGiEntries; ++i) {
        if (sums[i].count > 0) {
            const auto n = static_cast<double>(sums[i].count);
            means[i] = {static_cast<float>(sums[i].r / n), static_cast<float>(sums[i].g / n),
                        static_cast<float>(sums[i].b / n)};
            for (std::size_t c = 0; c < 3; ++c) {
                overallSum[c] += means[i][c];
            }
            ++overallCount;
        }
    }
    const std::array<float, 3> overall =
        overallCount > 0 ? GiAverage(overallSum, overallCount) : std::array<float, 3>{127.5f, 127.5f, 127.5f};

    std::array<Color, kReliefGiEntries> out{};
    for (std::size_t cell = 0; cell < kGiCells; ++cell) {
        std::array<float, 3> cellSum{};
        int cellCount = 0;
        for (std::size_t d = 0; d < 6; ++d) {
            if (sums[d * kGiCells + cell].count > 0) {
                for (std::size_t c = 0; c < 3; ++c) {
                    cellSum[c] += means[d * kGiCells + cell][c];
                }
                ++cellCount;
            }
        }
        const std::array<float, 3> fallback = cellCount > 0 ? GiAverage(cellSum, cellCount) : overall;
        for (std::size_t d = 0; d < 6; ++d) {
            const std::size_t index = d * kGiCells + cell;
            const std::array<float, 3>& value = sums[index].count > 0 ? means[index] : fallback;
            out[index] = Color(GiChannel(value[0]), GiChannel(value[1]), GiChannel(value[2]), 255);
        }
    }
    return out;
}

} // namespace OmbrixDravlin::Game
