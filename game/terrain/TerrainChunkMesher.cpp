#include "game/terrain/TerrainChunkMesher.h"

#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/RenderChunkGrid.h"
#include "game/terrain/SpecialBlockGeometry.h"
#include "game/terrain/TerrainBlockTraits.h"
#include "game/terrain/TerrainFaces.h"
#include "game/terrain/TerrainModelCell.h"
#include "game/terrain/TerrainOcclusion.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <array>
#include <stdexcept>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::BoxFaceStyle;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::PlateAxis;
using VraEngine::Graphics::UvRect;

namespace {

struct MesherCell {
    int x;
    int y;
    int z;
};

// Offsets across faces 0..5: +Z, -Z, +X, -X, +Y, -Y.
constexpr std::array<MesherCell, 6> kFaceOffsets = {{
    {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0},
}};

constexpr std::uint16_t kSecretType = 214;
constexpr std::uint16_t kLavaHead = 68;
constexpr std::uint16_t kLightningHead = 305;
constexpr int kMaxOpenness = 8;

MesherCell Across(const MesherCell& cell, int face)
{
    const MesherCell& offset = kFaceOffsets[static_cast<std::size_t>(face)];
    return {cell.x + offset.x, cell.y + offset.y, cell.z + offset.z};
}

// Reads the world with the bounds tested first; cells outside read as empty.
class MesherWorldView {
public:
    explicit MesherWorldView(const Worlds::World& world) : world_(world), size_(world.blocksPerAxis()) {}

    bool Inside(const MesherCell& c) const
    {
        return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < size_ && c.y < size_ && c.z < size_;
    }
    std::uint16_t BlockAt(const MesherCell& c) const
    {
        return Inside(c) ? world_.getBlock(static_cast<std::uint16_t>(c.x), static_cast<std::uint16_t>(c.y),
                               static_cast<std::uint16_t>(c.z)).value()
                         : std::uint16_t{0};
    }
    const Worlds::World& World() const { return world_; }

private:
    const Worlds::World& world_;
    int size_;
};

const BlockDefinition& DefinitionOf(std::uint16_t type)
{
    return BlockDefinitionRegistry::Instance().Get(type);
}

const BlockDefinition& FrameDefinitionOf(const BlockDefinition& definition)
{
    return DefinitionOf(definition.animationBase);
}

std::uint16_t TypeOf(std::uint16_t block)
{
    return static_cast<std::uint16_t>(block >> 4);
}

// Face -1 asks whether the cell hides every face; outside cells hide nothing.
bool IsOccluderBlock(const MesherWorldView& view, const MesherCell& cell, const TileCoverageTable& coverage, int face)
{
    if (!view.Inside(cell)) {
        return false;
    }
    const std::uint16_t block = view.BlockAt(cell);
    return face < 0 ? IsTerrainOccluder(block, coverage) : IsTerrainOccluderFace(block, coverage, face);
}

int HiddenFaceMask(const MesherWorldView& view, const MesherCell& cell, const TileCoverageTable& coverage)
{
    int mask = 0;
    for (int face = 0; face < 6; ++face) {
        if (IsOccluderBlock(view, Across(cell, face), coverage, OppositeFace(face))) {
            mask |= 1 << face;
        }
    }
    return mask;
}

std::uint8_t WaterFaceMask(const MesherWorldView& view, const MesherCell& cell)
{
    std::uint8_t mask = 0;
    for (int face = 0; face < 6; ++face) {
        const MesherCell neighbour = Across(cell, face);
        const bool water = view.Inside(neighbour) && view.BlockAt(neighbour) != 0
            && DefinitionOf(TypeOf(view.BlockAt(neighbour))).water;
        if (!water) {
            mask = static_cast<std::uint8_t>(mask | (1 << face));
        }
    }
    return mask;
}

std::uint8_t LavaNeighbours(const MesherWorldView& view, const MesherCell& cell)
{
    const auto isLava = [&](const MesherCell& c) {
        return view.Inside(c) && view.BlockAt(c) != 0
            && DefinitionOf(TypeOf(view.BlockAt(c))).animationBase == kLavaHead;
    };
    std::uint8_t bits = 0;
    const std::array<std::pair<MesherCell, std::uint8_t>, 4> sides = {{
        {{cell.x + 1, cell.y, cell.z}, kLavaAtPositiveX},
        {{cell.x - 1, cell.y, cell.z}, kLavaAtNegativeX},
        {{cell.x, cell.y, cell.z + 1}, kLavaAtPositiveZ},
        {{cell.x, cell.y, cell.z - 1}, kLavaAtNegativeZ},
    }};
    for (const auto& [neighbour, bit] : sides) {
        if (isLava(neighbour)) {
            bits = static_cast<std::uint8_t>(bits | bit);
        }
    }
    const MesherCell below{cell.x, cell.y - 1, cell.z};
    if (view.Inside(below) && view.BlockAt(below) != 0) {
        bits = static_cast<std::uint8_t>(bits | kLavaOnBlock);
    }
    return bits;
}

// The side of a directional cube that shows its picture: its own front when
// free, else the most open free side, turned with the object on the cell.
int DirectionalSide(const MesherWorldView& view, const MesherCell& cell, std::uint16_t type, int hiddenFaces,
    const TileCoverageTable& coverage)
{
    if (SingleTexturedSide(type, 0, {0, 0, 0, 0}) < 0) {
        return -1;
    }
    std::array<int, 4> openness{};
    for (int face = 0; face < 4; ++face) {
        const MesherCell& step = kFaceOffsets[static_cast<std::size_t>(face)];
        int free = 0;
        while (free < kMaxOpenness) {
            const MesherCell next{cell.x + (free + 1) * step.x, cell.y, cell.z + (free + 1) * step.z};
            if (view.Inside(next) && IsTerrainOccluder(view.BlockAt(next), coverage)) {
                break;
            }
            ++free;
        }
        openness[static_cast<std::size_t>(face)] = free;
    }
    int side = SingleTexturedSide(type, hiddenFaces, openness);
    const int turns = ObjectQuarterTurns(view.World(), static_cast<std::uint16_t>(cell.x),
                          static_cast<std::uint16_t>(cell.y), static_cast<std::uint16_t>(cell.z))
        & 3;
    if (side >= 0 && side <= 3) {
        constexpr std::array<int, 4> kQuarterTurn = {2, 3, 1, 0};
        for (int turn = 0; turn < turns; ++turn) {
            side = kQuarterTurn[static_cast<std::size_t>(side)];
        }
    }
    return side;
}

class ChunkMeshingPass {
public:
    ChunkMeshingPass(const ChunkBuildInputs& inputs, ChunkBuild& build)
        : inputs_(inputs)
        , view_(*inputs.world)
        , coverage_(*inputs.coverage)
        , build_(build)
        , uv107_(inputs.atlas->GetTileUv(107))
    {
    }

    void MeshCell(const MesherCell& cell)
    {
        const std::uint16_t block = view_.BlockAt(cell);
        const std::uint16_t type = TypeOf(block);
        if (block == 0 || (type == kSecretType && !inputs_.revealSecrets)) {
            return;
        }
        ++build_.blockCount;
        if (inputs_.stillModelIcons != nullptr && ListsModelIcon(*inputs_.stillModelIcons, type)) {
            AddModelCell(cell);
            return;
        }
        build_.positionSum[0] += static_cast<double>(cell.x - 50);
        build_.positionSum[1] += static_cast<double>(cell.y);
        build_.positionSum[2] += static_cast<double>(cell.z - 50);
        const BlockDefinition& definition = DefinitionOf(type);
        const BlockDefinition& frame = FrameDefinitionOf(definition);
        const Vector3 centre(static_cast<float>(cell.x - 50), static_cast<float>(cell.y),
            static_cast<float>(cell.z - 50));
        if (type >= 110 && type <= 125) {
            build_.grassBlocks.push_back({centre, static_cast<std::uint16_t>(110 + 4 * ((type - 110) >> 2)), 0,
                RotatedFlag(cell), 63});
        } else if (frame.water) {
            build_.waterBlocks.push_back({centre, definition.animationBase, 0, 0, WaterFaceMask(view_, cell)});
        } else if (frame.frameCount != 0) {
            AddAnimatedBlock(cell, centre, definition.animationBase);
        } else {
            MeshStaticBlock(cell, centre, definition);
        }
    }

private:
    void AddModelCell(const MesherCell& cell)
    {
        if (const auto model = ComputeTerrainModelCell(view_.World(), cell.x, cell.y, cell.z,
                *inputs_.stillModelIcons, inputs_.revealSecrets)) {
            build_.modelCells.push_back(*model);
        }
    }

    std::uint8_t RotatedFlag(const MesherCell& cell) const
    {
        return inputs_.rotatedPlates != nullptr
                && inputs_.rotatedPlates->contains(RenderChunkGrid::CellKey(cell.x, cell.y, cell.z))
            ? 1
            : 0;
    }

    void AddAnimatedBlock(const MesherCell& cell, const Vector3& centre, std::uint16_t head)
    {
        const std::uint8_t rotated = RotatedFlag(cell);
        if (head == kLavaHead) {
            build_.lavaBlocks.push_back({centre, head, LavaNeighbours(view_, cell), rotated, 63});
        } else if (head == kLightningHead) {
            build_.blitzBlocks.push_back({centre, head, 0, rotated, 63});
        } else {
            build_.animatedBlocks.push_back({centre, head, 0, rotated, 63});
        }
    }

    MeshBuilder& TargetBuilder(const BlockDefinition& definition, std::uint16_t type)
    {
        if (definition.doubleSided) {
            return build_.cutoutBuilder;
        }
        switch (CoverageOf(coverage_, type)) {
        case kCoverageCutout:
            return build_.cutoutBuilder;
        case kCoverageTransparent:
            return build_.transparentBuilder;
        default:
            return build_.opaqueBuilder;
        }
    }

    void MeshStaticBlock(const MesherCell& cell, const Vector3& centre, const BlockDefinition& definition)
    {
        const std::uint16_t type = TypeOf(view_.BlockAt(cell));
        const UvRect uv = inputs_.atlas->GetTileUv(type);
        const bool rotated = RotatedFlag(cell) != 0;
        if (HasSpecialShape(type)) {
            AppendSpecialGeometry(definition, uv, uv107_, centre, rotated, build_.transparentBuilder, 0, -1);
            return;
        }
        if (HasGrassTop(type)) {
            build_.grassBuilder.AddPlate(Vector3(centre.X, centre.Y + 0.5f, centre.Z), 1.0f, 1.0f, PlateAxis::Y,
                UvRect{0.0f, 0.0f, 1.0f, 1.0f});
        }
        MeshBuilder& target = TargetBuilder(definition, type);
        int hidden = 0;
        int side = -1;
        if (definition.shape == BlockShape::DirectionalCube) {
            hidden = HiddenFaceMask(view_, cell, coverage_);
            side = DirectionalSide(view_, cell, type, hidden, coverage_);
        }
        if (AppendSpecialGeometry(definition, uv, uv107_, centre, rotated, target, hidden, side)) {
            return;
        }
        BoxFaceStyles styles;
        for (int face = 0; face < 6; ++face) {
            const bool visible = !IsOccluderBlock(view_, Across(cell, face), coverage_, OppositeFace(face));
            styles[static_cast<std::size_t>(face)] = BoxFaceStyle{visible, uv};
        }
        target.AddBox(centre - Vector3(0.5f, 0.5f, 0.5f), centre + Vector3(0.5f, 0.5f, 0.5f), styles);
    }

    const ChunkBuildInputs& inputs_;
    MesherWorldView view_;
    const TileCoverageTable& coverage_;
    ChunkBuild& build_;
    UvRect uv107_;
};

} // namespace

ChunkBuild TerrainChunkMesher::BuildChunk(const ChunkBuildInputs& inputs, int cx, int cy, int cz)
{
    if (inputs.world == nullptr || inputs.atlas == nullptr || inputs.coverage == nullptr) {
        throw std::invalid_argument("TerrainChunkMesher::BuildChunk: world, atlas and coverage are required");
    }
    ChunkBuild build;
    const RenderChunkGrid grid(inputs.world->blocksPerAxis());
    const RenderChunkGrid::BlockBounds bounds = grid.Bounds(cx, cy, cz);
    if (bounds.Empty()) {
        return build;
    }
    ChunkMeshingPass pass(inputs, build);
    for (int y = bounds.begin[1]; y < bounds.end[1]; ++y) {
        for (int z = bounds.begin[2]; z < bounds.end[2]; ++z) {
            for (int x = bounds.begin[0]; x < bounds.end[0]; ++x) {
                pass.MeshCell({x, y, z});
            }
        }
    }
    return build;
}

std::unordered_set<std::uint32_t> TerrainChunkMesher::RotatedPlates(const Worlds::World& world)
{
    std::unordered_set<std::uint32_t> keys;
    keys.max_load_factor(1.0f);
    for (const Worlds::BlockPosition& position : CollectRotatedPlatePositions(world)) {
        keys.insert(RenderChunkGrid::CellKey(position.x, position.y, position.z));
    }
    return keys;
}

} // namespace OmbrixDravlin::Game
