#include "game/terrain/TerrainRenderer.h"

#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/TerrainBlockTraits.h"
#include "game/terrain/TerrainBlockTypes.h"
#include "game/terrain/TerrainOcclusion.h"
#include "game/terrain/TerrainPositionOrder.h"
#include "game/terrain/TerrainSawSwaps.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Graphics::GraphicsDevice;

constexpr int kEditBlockReach = 2;     // faces and corner occlusion
constexpr int kEditColumnBelow = 1;    // a model reads the block above it

struct EditLine {
    int dx;
    int dz;
};
constexpr std::array<EditLine, 4> kEditLines = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

using ChunkSet = std::set<std::tuple<int, int, int>>;

class ReachCollector {
public:
    explicit ReachCollector(const ChunkBuildInputs& inputs)
        : world_(*inputs.world)
        , icons_(inputs.stillModelIcons)
        , size_(inputs.world->blocksPerAxis())
    {
    }

    void AddBox(int x, int y, int z, int reach)
    {
        const int edge = RenderChunkGrid::kChunkEdge;
        for (int cx = Clamp(x - reach) / edge; cx <= Clamp(x + reach) / edge; ++cx) {
            for (int cy = Clamp(y - reach) / edge; cy <= Clamp(y + reach) / edge; ++cy) {
                for (int cz = Clamp(z - reach) / edge; cz <= Clamp(z + reach) / edge; ++cz) {
                    chunks_.emplace(cx, cy, cz);
                }
            }
        }
    }

    // Model cells above the change read it as their floor or their mount.
    void AddModelColumn(int x, int y, int z)
    {
        for (int i = std::max(y - kEditColumnBelow, 0); i <= y + kModelDropLevels && i < size_; ++i) {
            if (IsModel(WorldCells::TypeAt(world_, x, i, z))) {
                Insert(x, i, z);
            }
        }
    }

    // Models and single-sided directional blocks along the axis lines look
    // at the changed cell.
    void AddSightLines(int x, int y, int z)
    {
        for (const EditLine& line : kEditLines) {
            for (int s = 1; s <= kModelLineSteps; ++s) {
                const int px = x + s * line.dx;
                const int pz = z + s * line.dz;
                if (px < 0 || pz < 0 || px >= size_ || pz >= size_) {
                    break;
                }
                for (int m = y; m <= y + kModelDropLevels && m < size_; ++m) {
                    const std::uint16_t type = WorldCells::TypeAt(world_, px, m, pz);
                    if (IsModel(type) || (m == y && FacesAlongLines(type))) {
                        Insert(px, m, pz);
                    }
                }
            }
        }
    }

    std::vector<RenderChunkGrid::ChunkCoordinates> Chunks() const
    {
        std::vector<RenderChunkGrid::ChunkCoordinates> result;
        result.reserve(chunks_.size());
        for (const auto& [cx, cy, cz] : chunks_) {
            result.push_back({cx, cy, cz});
        }
        return result;
    }

private:
    int Clamp(int v) const { return std::min(size_ - 1, std::max(0, v)); }

    void Insert(int x, int y, int z)
    {
        const int edge = RenderChunkGrid::kChunkEdge;
        chunks_.emplace(Clamp(x) / edge, Clamp(y) / edge, Clamp(z) / edge);
    }

    bool IsModel(std::uint16_t type) const { return icons_ != nullptr && ListsModelIcon(*icons_, type); }

    static bool FacesAlongLines(std::uint16_t type)
    {
        return BlockDefinitionRegistry::Instance().Get(type).shape == BlockShape::DirectionalCube
            && SingleTexturedSide(type, 0, {0, 0, 0, 0}) >= 0;
    }

    const Worlds::World& world_;
    const std::vector<std::uint16_t>* icons_;
    int size_;
    ChunkSet chunks_;
};

struct EditCell {
    int x;
    int y;
    int z;
    friend bool operator<(const EditCell& a, const EditCell& b)
    {
        return std::tie(a.y, a.z, a.x) < std::tie(b.y, b.z, b.x);
    }
};

EditCell BlockOfModelCell(const TerrainModelCell& cell)
{
    return {static_cast<int>(WorldCells::GridCoordinate(cell.position.X)), static_cast<int>(cell.position.Y),
            static_cast<int>(WorldCells::GridCoordinate(cell.position.Z))};
}

// The cell itself or the block above it changed, or it looks along a line
// that a change at most four levels below it crosses.
bool ChangeReachesModelCell(const EditCell& cell, const Worlds::World::BlockChange& change)
{
    const int x = change.x;
    const int y = change.y;
    const int z = change.z;
    if (cell.x == x && cell.z == z && (y == cell.y || y == cell.y + 1)) {
        return true;
    }
    return y <= cell.y && cell.y <= y + kModelDropLevels
        && ((cell.x == x && std::abs(cell.z - z) <= kModelLineSteps)
            || (cell.z == z && std::abs(cell.x - x) <= kModelLineSteps));
}

} // namespace

std::vector<RenderChunkGrid::ChunkCoordinates> TerrainRenderer::ChunksReachedBy(
    const ChunkBuildInputs& inputs, const Worlds::World::BlockChanges& changes, const TerrainGiSettings* gi)
{
    ReachCollector collector(inputs);
    for (const Worlds::World::BlockChange& change : changes.changes) {
        const int x = change.x;
        const int y = change.y;
        const int z = change.z;
        if (gi != nullptr) {
            // Indirect light reads every cell its rays cross.
            collector.AddBox(x, y, z, std::max(gi->rayLength, 0) + 1);
        }
        collector.AddBox(x, y, z, kEditBlockReach);
        collector.AddModelColumn(x, y, z);
        collector.AddSightLines(x, y, z);
    }
    return collector.Chunks();
}

bool TerrainRenderer::RebuildChangedChunks(GraphicsDevice& device, const Worlds::World& world,
                                           const Worlds::World::BlockChanges& changes,
                                           const std::vector<std::uint16_t>& stillModelIcons, bool revealSecrets,
                                           const TileCoverageTable& coverage)
{
    if (!changes.complete || revealSecrets != revealSecrets_ || stillModelIcons != stillModelIcons_
        || world.blocksPerAxis() != grid_.BlocksPerAxis()) {
        return false;
    }
    const ChunkBuildInputs inputs = Inputs(world, coverage);
    const TerrainGiSettings* gi = giSettings_ ? &*giSettings_ : nullptr;
    std::vector<std::int32_t> indices;
    for (const auto& chunk : ChunksReachedBy(inputs, changes, gi)) {
        indices.push_back(grid_.ChunkIndex(chunk.x, chunk.y, chunk.z));
    }
    RebuildChunks(device, world, coverage, indices);
    return true;
}

bool TerrainRenderer::CanPatchModelValue(std::uint16_t value, const TileCoverageTable& coverage) const
{
    if (value == 0) {
        return true;
    }
    const auto type = static_cast<std::uint16_t>(value >> 4);
    const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(type);
    return ListsModelIcon(stillModelIcons_, type) && type != kSecretBlockType && !IsTerrainOccluder(value, coverage)
        && !definition.water && definition.frameCount == 0 && !HasGrassTop(type) && !HasRelief(type);
}

bool TerrainRenderer::PatchableChange(const Worlds::World& world, const Worlds::World::BlockChange& change,
                                      const TileCoverageTable& coverage) const
{
    const std::uint16_t before = change.before.value();
    const std::uint16_t after = change.after.value();
    if (IsSawValue(before) && IsSawValue(after)) {
        return !HasRelief(Worlds::Block(before).type()) && !HasRelief(Worlds::Block(after).type());
    }
    if (!CanPatchModelValue(before, coverage) || !CanPatchModelValue(after, coverage)) {
        return false;
    }
    // Lava records whether a block lies below it.
    if ((before == 0) != (after == 0) && change.y + 1 < world.blocksPerAxis()) {
        const Worlds::Block above = world.getBlock(change.x, static_cast<std::uint16_t>(change.y + 1), change.z);
        if (!above.isAir() && BlockDefinitionRegistry::Instance().Get(above.type()).animationBase == kLavaHeadType) {
            return false;
        }
    }
    return true;
}

bool TerrainRenderer::PatchModelCells(const Worlds::World& world, const Worlds::World::BlockChanges& changes,
                                      const std::vector<std::uint16_t>& stillModelIcons, bool revealSecrets,
                                      const TileCoverageTable& coverage)
{
    // The counters are kept per chunk of this renderer's grid.
    if (stillModelIcons != stillModelIcons_ || world.blocksPerAxis() != grid_.BlocksPerAxis()) {
        return false;
    }
    std::vector<TerrainSawSwap> swaps;
    if (!FindSawAnimSwaps(changes, animBlocks_[Animated], swaps) || !changes.complete) {
        return false;
    }
    for (const Worlds::World::BlockChange& change : changes.changes) {
        if (!PatchableChange(world, change, coverage)) {
            return false;
        }
    }

    std::set<EditCell> cells;
    for (const Worlds::World::BlockChange& change : changes.changes) {
        cells.insert({change.x, change.y, change.z});
    }
    std::erase_if(modelCells_, [&](const TerrainModelCell& cell) {
        const EditCell block = BlockOfModelCell(cell);
        const bool reached = std::any_of(changes.changes.begin(), changes.changes.end(),
                                         [&](const auto& change) { return ChangeReachesModelCell(block, change); });
        if (reached) {
            cells.insert(block);
        }
        return reached;
    });
    for (const EditCell& cell : cells) {
        if (const auto model = ComputeTerrainModelCell(world, cell.x, cell.y, cell.z, stillModelIcons, revealSecrets)) {
            const auto at = std::lower_bound(modelCells_.begin(), modelCells_.end(), *model,
                                             [](const TerrainModelCell& a, const TerrainModelCell& b) {
                                                 return PositionOrderedBefore(a.position, b.position);
                                             });
            modelCells_.insert(at, *model);
        }
    }

    for (const TerrainSawSwap& swap : swaps) {
        animBlocks_[Animated][swap.index].type = swap.type;
    }
    if (!swaps.empty()) {
        animTick_ = -1;
    }
    for (const Worlds::World::BlockChange& change : changes.changes) {
        const int delta = (change.before.isAir() ? 1 : 0) - (change.after.isAir() ? 1 : 0);
        totalBlocks_ += delta;
        const int edge = RenderChunkGrid::kChunkEdge;
        chunks_[static_cast<std::size_t>(grid_.ChunkIndex(change.x / edge, change.y / edge, change.z / edge))]
            .blockCount += delta;
    }
    UpdateCentroid();
    return true;
}

std::vector<TerrainModelCell> TerrainRenderer::ModelCells() const
{
    std::vector<TerrainModelCell> cells = modelCells_;
    for (const TerrainAnimBlock& block : animBlocks_[Animated]) {
        if (ListsModelIcon(animatedModelTypes_, block.type) || ListsModelIcon(sawModelTypes_, block.type)) {
            cells.push_back({block.position, block.type, 0, static_cast<std::uint8_t>(block.rotated != 0 ? 0 : 2)});
        }
    }
    return cells;
}

} // namespace OmbrixDravlin::Game
