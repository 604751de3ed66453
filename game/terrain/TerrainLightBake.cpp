#include "game/terrain/TerrainLightBake.h"

#include "game/terrain/TerrainBlockWindow.h"
#include "game/terrain/TerrainOcclusion.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshData;

constexpr std::array<float, 5> kOcclusionLevels{1.0f, 0.8f, 0.66f, 0.56f, 0.5f};

// Cube corners lie at half-integers, since block centres are integers.
bool OnCellCorner(float p)
{
    return std::fabs(p - std::floor(p) - 0.5f) < 0.02f;
}

float Component(const Vector3& v, int axis)
{
    return axis == 0 ? v.X : axis == 1 ? v.Y : v.Z;
}

void AddToComponent(Vector3& v, int axis, float amount)
{
    (axis == 0 ? v.X : axis == 1 ? v.Y : v.Z) += amount;
}

bool InsideWorld(const Worlds::World& world, const std::array<int, 3>& cell)
{
    return WorldCells::InsideWorld(world, cell[0], cell[1], cell[2]);
}

bool OccludesCell(const Worlds::World& world, const TileCoverageTable& coverage, const std::array<int, 3>& cell)
{
    return IsTerrainOccluder(WorldCells::ValueAt(world, cell[0], cell[1], cell[2]), coverage);
}

// The cells a mesh's corner samples reach: one beyond its vertices.
TerrainBlockWindow WindowAround(const MeshData& mesh, const Worlds::World& world, const TileCoverageTable& coverage)
{
    if (mesh.positions.empty()) {
        return TerrainBlockWindow(world, coverage, {}, {});
    }
    const Microsoft::Xna::Framework::BoundingBox box = mesh.Bounds();
    const Vector3& low = box.Min;
    const Vector3& high = box.Max;
    return TerrainBlockWindow(
        world, coverage, {WorldCells::CellOf(low.X) - 1, WorldCells::Rnd(low.Y) - 1, WorldCells::CellOf(low.Z) - 1},
        {WorldCells::CellOf(high.X) + 2, WorldCells::Rnd(high.Y) + 2, WorldCells::CellOf(high.Z) + 2});
}

// Z is tested last and wins; -1 when no component is near a unit axis.
int FaceAxisOf(const Vector3& n)
{
    if (std::fabs(n.Z) > 0.99f) {
        return 2;
    }
    if (std::fabs(n.Y) > 0.99f) {
        return 1;
    }
    return std::fabs(n.X) > 0.99f ? 0 : -1;
}

// Below this whole floats fit an int and floor needs no library call; past
// it no sample cell lies in a world.
constexpr float kFarCoordinate = 1.0e6f;

int FloorOfNear(float p)
{
    const int whole = static_cast<int>(p);
    return p < static_cast<float>(whole) ? whole - 1 : whole;
}

// OnCellCorner for a coordinate below kFarCoordinate, with its floor.
bool NearOnCellCorner(float p, int floor)
{
    return std::fabs(p - static_cast<float>(floor) - 0.5f) < 0.02f;
}

// A corner at f + 0.5 (within the corner tolerance) has the sample cells f
// and f + 1 along each axis of its face, and on its face axis the cell in
// front: the nearest integers of the half-cell steps, without rounding each.
// -1 when the vertex is not on a cell corner. One copy per face axis, so that
// the axes are constants.
template <int Axis>
int OccludingCornerCells(const TerrainBlockWindow& cells, const Vector3& p, bool facesUp)
{
    if (!(std::fabs(p.X) < kFarCoordinate && std::fabs(p.Y) < kFarCoordinate && std::fabs(p.Z) < kFarCoordinate)) {
        return OnCellCorner(p.X) && OnCellCorner(p.Y) && OnCellCorner(p.Z) ? 0 : -1;
    }
    std::array<int, 3> low{FloorOfNear(p.X), FloorOfNear(p.Y), FloorOfNear(p.Z)};
    if (!NearOnCellCorner(p.X, low[0]) || !NearOnCellCorner(p.Y, low[1]) || !NearOnCellCorner(p.Z, low[2])) {
        return -1;
    }
    low[0] += WorldCells::kGridOffset;
    low[2] += WorldCells::kGridOffset;
    if (facesUp) {
        ++low[Axis];
    }
    return cells.OccludersAround<(Axis + 1) % 3, (Axis + 2) % 3>(low);
}

int OccludingCornerCells(const TerrainBlockWindow& cells, const Vector3& p, const Vector3& n)
{
    switch (FaceAxisOf(n)) {
    case 0:
        return OccludingCornerCells<0>(cells, p, n.X > 0.0f);
    case 1:
        return OccludingCornerCells<1>(cells, p, n.Y > 0.0f);
    case 2:
        return OccludingCornerCells<2>(cells, p, n.Z > 0.0f);
    default:
        return -1;
    }
}

// FaceIndirectLight answers per (cell, axis, sign), asked once per bake.
class FaceLightCache {
public:
    FaceLightCache(const Worlds::World& world, const TileCoverageTable& coverage, const TerrainGiSettings& settings)
        : world_(world), coverage_(coverage), settings_(settings)
    {
        cache_.max_load_factor(1.0f);
    }

    Vector3 Light(const std::array<int, 3>& cell, int axis, bool positive)
    {
        const std::uint64_t key = (static_cast<std::uint64_t>(cell[0]) & 0xFFFFu) << 40
            | (static_cast<std::uint64_t>(cell[1]) & 0xFFFFu) << 24
            | (static_cast<std::uint64_t>(cell[2]) & 0xFFFFu) << 8 | static_cast<std::uint64_t>(axis) << 1
            | (positive ? 1u : 0u);
        const auto found = cache_.find(key);
        if (found != cache_.end()) {
            return found->second;
        }
        Vector3 normal;
        AddToComponent(normal, axis, positive ? 1.0f : -1.0f);
        const Vector3 light = settings_.faceLight(world_, coverage_, cell[0], cell[1], cell[2], normal, settings_);
        cache_.emplace(key, light);
        return light;
    }

private:
    const Worlds::World& world_;
    const TileCoverageTable& coverage_;
    const TerrainGiSettings& settings_;
    std::unordered_map<std::uint64_t, Vector3> cache_;
};

} // namespace

void BakeAmbientOcclusion(MeshData& mesh, const Worlds::World& world, const TileCoverageTable& coverage)
{
    BakeAmbientOcclusion(mesh, WindowAround(mesh, world, coverage));
}

void BakeAmbientOcclusion(MeshData& mesh, const TerrainBlockWindow& cells)
{
    std::array<Color, kOcclusionLevels.size()> shades;
    for (std::size_t i = 0; i < shades.size(); ++i) {
        shades[i] = Color(kOcclusionLevels[i], kOcclusionLevels[i], kOcclusionLevels[i], 1.0f);
    }
    // Each colour is made once with its value: terrain meshes come without
    // colours, and filling the stream first cost a pass over it. The streams
    // are read through plain pointers, which the stores cannot move.
    const std::size_t vertexCount = mesh.positions.size();
    const std::size_t count = std::min(vertexCount, mesh.normals.size());
    const Vector3* positions = mesh.positions.data();
    const Vector3* normals = mesh.normals.data();
    mesh.colors.clear();
    mesh.colors.reserve(vertexCount);
    for (std::size_t i = 0; i < count; ++i) {
        const int occluding = OccludingCornerCells(cells, positions[i], normals[i]);
        mesh.colors.push_back(occluding >= 0 ? shades[static_cast<std::size_t>(occluding)] : Color::White);
    }
    mesh.colors.resize(vertexCount, Color::White);
}

void BakeGlobalIllumination(MeshData& mesh, const Worlds::World& world, const TileCoverageTable& coverage,
                            const TerrainGiSettings& settings)
{
    if (!settings.faceLight) {
        throw std::invalid_argument("BakeGlobalIllumination: the settings carry no indirect light routine");
    }
    BakeAmbientOcclusion(mesh, world, coverage);
    std::vector<float> ao(mesh.colors.size());
    for (std::size_t i = 0; i < mesh.colors.size(); ++i) {
        ao[i] = static_cast<float>(mesh.colors[i].getRProperty()) / 255.0f;
        mesh.colors[i] = Color(0.5f, 0.5f, 0.5f, ao[i]);
    }

    FaceLightCache cache(world, coverage, settings);
    // To grid units, offset before rounding.
    const float gridOffset = static_cast<float>(WorldCells::kGridOffset);
    const Vector3 offset(gridOffset, 0.0f, gridOffset);
    const std::size_t vertexCount = mesh.positions.size();
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::array<std::uint32_t, 3> corner{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (corner[0] >= vertexCount || corner[1] >= vertexCount || corner[2] >= vertexCount
            || corner[0] >= mesh.normals.size()) {
            continue;
        }
        const Vector3& n = mesh.normals[corner[0]];
        int axis = std::fabs(n.Y) > std::fabs(n.X) ? 1 : 0;
        if (std::fabs(n.Z) > std::fabs(Component(n, axis))) {
            axis = 2;
        }
        const float l = Component(n, axis);
        if (l == 0.0f) {
            continue;
        }
        const bool positive = l > 0.0f;
        const float sign = positive ? 1.0f : -1.0f;

        Vector3 centre = (mesh.positions[corner[0]] + mesh.positions[corner[1]] + mesh.positions[corner[2]]) / 3.0f;
        centre = centre + offset;
        AddToComponent(centre, axis, 0.5f * sign);
        const std::array<int, 3> faceCell{WorldCells::Rnd(centre.X), WorldCells::Rnd(centre.Y),
                                          WorldCells::Rnd(centre.Z)};
        const Vector3 faceLight = cache.Light(faceCell, axis, positive);

        const int a1 = (axis + 1) % 3;
        const int a2 = (axis + 2) % 3;
        for (std::uint32_t v : corner) {
            const Vector3 p = mesh.positions[v] + offset;
            Vector3 light = faceLight;
            if (OnCellCorner(Component(p, a1)) && OnCellCorner(Component(p, a2))) {
                Vector3 sum;
                int samples = 0;
                for (float da : {-0.5f, 0.5f}) {
                    for (float db : {-0.5f, 0.5f}) {
                        std::array<int, 3> cell = faceCell;
                        cell[static_cast<std::size_t>(a1)] = WorldCells::Rnd(Component(p, a1) + da);
                        cell[static_cast<std::size_t>(a2)] = WorldCells::Rnd(Component(p, a2) + db);
                        if (!InsideWorld(world, cell) || OccludesCell(world, coverage, cell)) {
                            continue;
                        }
                        sum += cache.Light(cell, axis, positive);
                        ++samples;
                    }
                }
                if (samples > 0) {
                    light = sum / static_cast<float>(samples);
                }
            }
            mesh.colors[v] = Color(0.5f * light.X, 0.5f * light.Y, 0.5f * light.Z, ao[v]);
        }
    }
}

} // namespace OmbrixDravlin::Game
