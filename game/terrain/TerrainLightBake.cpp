#include "game/terrain/TerrainLightBake.h"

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

// Whether each cell near a mesh hides light, asked of the world once per
// cell: neighbouring vertices share most of their corner cells.
class OcclusionMemo {
public:
    OcclusionMemo(const Worlds::World& world, const TileCoverageTable& coverage, const MeshData& mesh)
        : world_(world), coverage_(coverage)
    {
        if (mesh.positions.empty()) {
            return;
        }
        Vector3 low = mesh.positions.front();
        Vector3 high = low;
        for (const Vector3& p : mesh.positions) {
            low = Vector3::Min(low, p);
            high = Vector3::Max(high, p);
        }
        // Corner samples reach one cell beyond a vertex; the rest is asked of the world.
        const int n = WorldCells::Size(world);
        const std::array<int, 3> lowCell{WorldCells::CellOf(low.X) - 1, WorldCells::Rnd(low.Y) - 1,
                                         WorldCells::CellOf(low.Z) - 1};
        const std::array<int, 3> highCell{WorldCells::CellOf(high.X) + 1, WorldCells::Rnd(high.Y) + 1,
                                          WorldCells::CellOf(high.Z) + 1};
        std::size_t volume = 1;
        for (std::size_t a = 0; a < 3; ++a) {
            begin_[a] = std::max(lowCell[a], 0);
            size_[a] = std::max(std::min(highCell[a] + 1, n) - begin_[a], 0);
            volume *= static_cast<std::size_t>(size_[a]);
        }
        states_.assign(volume, kUnknown);
    }

    // False outside the world.
    bool Occludes(const std::array<int, 3>& cell)
    {
        const int x = cell[0] - begin_[0];
        const int y = cell[1] - begin_[1];
        const int z = cell[2] - begin_[2];
        if (x < 0 || x >= size_[0] || y < 0 || y >= size_[1] || z < 0 || z >= size_[2]) {
            return InsideWorld(world_, cell) && OccludesCell(world_, coverage_, cell);
        }
        std::uint8_t& state = states_[(static_cast<std::size_t>(z) * static_cast<std::size_t>(size_[1])
                                       + static_cast<std::size_t>(y)) * static_cast<std::size_t>(size_[0])
                                      + static_cast<std::size_t>(x)];
        if (state == kUnknown) {
            state = OccludesCell(world_, coverage_, cell) ? kOccluder : kOpen;
        }
        return state == kOccluder;
    }

private:
    static constexpr std::uint8_t kUnknown = 0;
    static constexpr std::uint8_t kOpen = 1;
    static constexpr std::uint8_t kOccluder = 2;

    const Worlds::World& world_;
    const TileCoverageTable& coverage_;
    std::array<int, 3> begin_{};
    std::array<int, 3> size_{};
    std::vector<std::uint8_t> states_;
};

// Z is tested last and wins; -1 when no component is near a unit axis.
int FaceAxisOf(const Vector3& n)
{
    int axis = -1;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(Component(n, a)) > 0.99f) {
            axis = a;
        }
    }
    return axis;
}

int OccludingCornerCells(OcclusionMemo& occlusion, const Vector3& p, const Vector3& n, int axis)
{
    Vector3 q = p;
    AddToComponent(q, axis, Component(n, axis) > 0.0f ? 0.5f : -0.5f);
    const int a1 = (axis + 1) % 3;
    const int a2 = (axis + 2) % 3;
    int count = 0;
    for (float da : {-0.5f, 0.5f}) {
        for (float db : {-0.5f, 0.5f}) {
            Vector3 sample = q;
            AddToComponent(sample, a1, da);
            AddToComponent(sample, a2, db);
            const std::array<int, 3> cell{WorldCells::CellOf(sample.X), WorldCells::Rnd(sample.Y),
                                          WorldCells::CellOf(sample.Z)};
            if (occlusion.Occludes(cell)) {
                ++count;
            }
        }
    }
    return count;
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
    mesh.colors.assign(mesh.positions.size(), Color::White);
    OcclusionMemo occlusion(world, coverage, mesh);
    const std::size_t count = std::min(mesh.positions.size(), mesh.normals.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& p = mesh.positions[i];
        const Vector3& n = mesh.normals[i];
        const int axis = FaceAxisOf(n);
        if (axis < 0 || !OnCellCorner(p.X) || !OnCellCorner(p.Y) || !OnCellCorner(p.Z)) {
            continue;
        }
        const float level = kOcclusionLevels[static_cast<std::size_t>(
            OccludingCornerCells(occlusion, p, n, axis))];
        mesh.colors[i] = Color(level, level, level, 1.0f);
    }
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
