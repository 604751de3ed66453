#include "game/terrain/TerrainChunkMesher.h"

#include "game/terrain/BoxTiles.h"
#include "game/terrain/BrickEdges.h"
#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/RaggedBrick.h"
#include "game/terrain/ReliefAirSides.h"
#include "game/terrain/RenderChunkGrid.h"
#include "game/terrain/SpecialBlockGeometry.h"
#include "game/terrain/TerrainBlockTraits.h"
#include "game/terrain/TerrainBlockTypes.h"
#include "game/terrain/TerrainBlockWindow.h"
#include "game/terrain/TerrainModelCell.h"
#include "game/terrain/TerrainOcclusion.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/PlateRotationMetadata.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <vector>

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

// Per block type, worked out at its first cell: a chunk asks them of nearly every cell.
struct MesherTypeFacts {
    const BlockDefinition* definition = nullptr;
    const BlockDefinition* frame = nullptr;
    UvRect uv;
    bool modelIcon = false;
    bool plainCube = false; // a cube that only ever adds its visible faces
};

// Offsets across faces 0..5: +Z, -Z, +X, -X, +Y, -Y.
constexpr std::array<MesherCell, 6> kFaceOffsets = {{
    {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0},
}};

constexpr int kMaxOpenness = 8;
constexpr UvRect kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};
constexpr std::uint8_t kAirExceptUpperEdge
    = kAirPositiveU | kAirNegativeU | kAirNegativeV | kAirPositiveUNegativeV | kAirNegativeUNegativeV;
constexpr int kBackingTile = 261;

bool SameRect(const UvRect& a, const UvRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

MesherCell Across(const MesherCell& cell, int face)
{
    const MesherCell& offset = kFaceOffsets[static_cast<std::size_t>(face)];
    return {cell.x + offset.x, cell.y + offset.y, cell.z + offset.z};
}

bool Inside(const TerrainBlockWindow& view, const MesherCell& c)
{
    return view.InsideWorld(c.x, c.y, c.z);
}

std::uint16_t BlockAt(const TerrainBlockWindow& view, const MesherCell& c)
{
    return view.ValueAt(c.x, c.y, c.z);
}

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
bool IsOccluderBlock(const TerrainBlockWindow& view, const MesherCell& cell, int face)
{
    return face < 0 ? view.Occludes(cell.x, cell.y, cell.z) : view.HidesFace(cell.x, cell.y, cell.z, face);
}

int HiddenFaceMask(const TerrainBlockWindow& view, const MesherCell& cell)
{
    return view.HiddenFaces(cell.x, cell.y, cell.z);
}

std::uint8_t WaterFaceMask(const TerrainBlockWindow& view, const MesherCell& cell)
{
    std::uint8_t mask = 0;
    for (int face = 0; face < 6; ++face) {
        const MesherCell neighbour = Across(cell, face);
        const bool water = Inside(view, neighbour) && BlockAt(view, neighbour) != 0
            && DefinitionOf(TypeOf(BlockAt(view, neighbour))).water;
        if (!water) {
            mask = static_cast<std::uint8_t>(mask | (1 << face));
        }
    }
    return mask;
}

std::uint8_t LavaNeighbours(const TerrainBlockWindow& view, const MesherCell& cell)
{
    const auto isLava = [&](const MesherCell& c) {
        return Inside(view, c) && BlockAt(view, c) != 0
            && DefinitionOf(TypeOf(BlockAt(view, c))).animationBase == kLavaHeadType;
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
    if (Inside(view, below) && BlockAt(view, below) != 0) {
        bits = static_cast<std::uint8_t>(bits | kLavaOnBlock);
    }
    return bits;
}

// The side of a directional cube that shows its picture: its own front when
// free, else the most open free side, turned with the object on the cell.
int DirectionalSide(const TerrainBlockWindow& view, const MesherCell& cell, std::uint16_t type, int hiddenFaces)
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
            if (view.Occludes(next.x, next.y, next.z)) {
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
    ChunkMeshingPass(const ChunkBuildInputs& inputs, const TerrainBlockWindow& view, ChunkBuild& build)
        : inputs_(inputs)
        , view_(view)
        , coverage_(*inputs.coverage)
        , build_(build)
        , uv107_(inputs.atlas->GetTileUv(107))
    {
    }

    // `block` is the cell's non-empty value.
    void MeshCell(const MesherCell& cell, std::uint16_t block)
    {
        const std::uint16_t type = TypeOf(block);
        if (type == kSecretBlockType && !inputs_.revealSecrets) {
            return;
        }
        ++build_.blockCount;
        const MesherTypeFacts& facts = FactsOf(type);
        if (facts.modelIcon) {
            AddModelCell(cell);
            return;
        }
        build_.positionSum[0] += static_cast<double>(cell.x - WorldCells::kGridOffset);
        build_.positionSum[1] += static_cast<double>(cell.y);
        build_.positionSum[2] += static_cast<double>(cell.z - WorldCells::kGridOffset);
        const BlockDefinition& definition = *facts.definition;
        const BlockDefinition& frame = *facts.frame;
        const Vector3 centre(WorldCells::CellPosition(cell.x), static_cast<float>(cell.y),
            WorldCells::CellPosition(cell.z));
        if (type >= 110 && type <= 125) {
            build_.grassBlocks.push_back({centre, static_cast<std::uint16_t>(110 + 4 * ((type - 110) >> 2)), 0,
                RotatedFlag(cell), 63});
        } else if (frame.water) {
            build_.waterBlocks.push_back({centre, definition.animationBase, 0, 0, WaterFaceMask(view_, cell)});
        } else if (frame.frameCount != 0) {
            AddAnimatedBlock(cell, centre, definition.animationBase);
        } else {
            MeshStaticBlock(cell, centre, definition, type, facts);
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
        return inputs_.rotatedPlates != nullptr && !inputs_.rotatedPlates->empty()
                && inputs_.rotatedPlates->contains(RenderChunkGrid::CellKey(cell.x, cell.y, cell.z))
            ? 1
            : 0;
    }

    void AddAnimatedBlock(const MesherCell& cell, const Vector3& centre, std::uint16_t head)
    {
        const std::uint8_t rotated = RotatedFlag(cell);
        if (head == kLavaHeadType) {
            build_.lavaBlocks.push_back({centre, head, LavaNeighbours(view_, cell), rotated, 63});
        } else if (head == kLightningHeadType) {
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

    void MeshStaticBlock(const MesherCell& cell, const Vector3& centre, const BlockDefinition& definition,
        std::uint16_t type, const MesherTypeFacts& facts)
    {
        const UvRect& uv = facts.uv;
        if (facts.plainCube) {
            MeshPlainCube(cell, centre, definition, type, uv);
            return;
        }
        const bool rotated = RotatedFlag(cell) != 0;
        if (HasSpecialShape(type)) {
            AppendSpecialGeometry(definition, uv, uv107_, centre, rotated, build_.transparentBuilder, 0, -1);
            return;
        }
        MeshBuilder& target = TargetBuilder(definition, type);
        const bool hasRelief = HasRelief(type);
        if (HasGrassTop(type)) {
            if (hasRelief && CoverageOf(coverage_, type) == kCoverageOpaque) {
                AddGrassReliefCell(cell, centre, definition, uv, rotated, target);
                return;
            }
            build_.grassBuilder.AddPlate(GrassPlateCentre(centre), 1.0f, 1.0f, PlateAxis::Y, kWholeTexture);
        }
        int flags = 0;
        int side = -1;
        if (definition.shape == BlockShape::DirectionalCube) {
            flags = HiddenFaceMask(view_, cell);
            side = DirectionalSide(view_, cell, type, flags);
        }
        const int reliefMask = ReliefNeighbourMask(cell);
        const int hidden = flags & ~reliefMask;
        const bool reliefCapable = hasRelief && &target != &build_.transparentBuilder;
        if (reliefCapable && definition.shape == BlockShape::DirectionalCube && !HasHangingCap(type)) {
            AddDirectionalReliefCell(cell, centre, uv, target, flags, side);
            return;
        }
        if (reliefCapable && definition.shape == BlockShape::Plate) {
            AddPlateReliefCell(cell, centre, definition, uv, rotated, target, hidden, side);
            return;
        }
        if (&target == &build_.opaqueBuilder && BrickEdges::FindTile(type) != nullptr
            && AppendBrickWall(cell, centre, definition, uv, reliefMask)) {
            return;
        }
        if (AppendSpecialGeometry(definition, uv, uv107_, centre, rotated, target, hidden, side)) {
            return;
        }
        BoxFaceStyles styles = CubeStyles(cell, uv);
        if (reliefCapable) {
            AddCubeReliefCell(cell, centre, type, uv, target, styles);
            return;
        }
        for (int face = 0; face < 6; ++face) {
            if ((reliefMask & (1 << face)) != 0) {
                styles[static_cast<std::size_t>(face)].visible = true;
            }
        }
        target.AddBox(centre - Vector3(0.5f, 0.5f, 0.5f), centre + Vector3(0.5f, 0.5f, 0.5f), styles);
    }

    // The cube branch of MeshStaticBlock without the tests a plain cube
    // always fails; most cells of a chunk are such cubes, many of them buried.
    void MeshPlainCube(const MesherCell& cell, const Vector3& centre, const BlockDefinition& definition,
        std::uint16_t type, const UvRect& uv)
    {
        // Faces towards relief stay drawn: the relief may not cover them.
        const int hidden = HiddenFaceMask(view_, cell) & ~ReliefNeighbourMask(cell);
        if (hidden == 0x3F) {
            return;
        }
        BoxFaceStyles styles;
        for (int face = 0; face < 6; ++face) {
            styles[static_cast<std::size_t>(face)] = BoxFaceStyle{(hidden & (1 << face)) == 0, uv};
        }
        TargetBuilder(definition, type)
            .AddBox(centre - Vector3(0.5f, 0.5f, 0.5f), centre + Vector3(0.5f, 0.5f, 0.5f), styles);
    }

    const MesherTypeFacts& FactsOf(std::uint16_t type)
    {
        std::uint16_t& slot = factSlots_[type];
        if (slot == 0) {
            const BlockDefinition& definition = DefinitionOf(type);
            MesherTypeFacts& facts = facts_.emplace_back();
            facts.definition = &definition;
            facts.frame = &FrameDefinitionOf(definition);
            facts.uv = inputs_.atlas->GetTileUv(type);
            facts.modelIcon = inputs_.stillModelIcons != nullptr && ListsModelIcon(*inputs_.stillModelIcons, type);
            facts.plainCube = !HasSpecialGeometry(definition.shape) && !HasSpecialShape(type) && !HasGrassTop(type)
                && !HasRelief(type) && BrickEdges::FindTile(type) == nullptr;
            slot = static_cast<std::uint16_t>(facts_.size());
        }
        return facts_[slot - 1u];
    }

    static Vector3 GrassPlateCentre(const Vector3& centre) { return Vector3(centre.X, centre.Y + 0.5f, centre.Z); }

    bool HasRelief(std::uint16_t type) const
    {
        return inputs_.reliefTable != nullptr && inputs_.reliefTable->Find(type) != nullptr;
    }

    // Faces towards relief blocks stay drawn: the relief may not cover them.
    int ReliefNeighbourMask(const MesherCell& cell) const
    {
        if (inputs_.reliefTable == nullptr) {
            return 0;
        }
        int mask = 0;
        for (int face = 0; face < 6; ++face) {
            const MesherCell next = Across(cell, face);
            const std::uint16_t block = BlockAt(view_, next);
            if (Inside(view_, next) && block != 0 && HasRelief(TypeOf(block))) {
                mask |= 1 << face;
            }
        }
        return mask;
    }

    BoxFaceStyles CubeStyles(const MesherCell& cell, const UvRect& uv) const
    {
        BoxFaceStyles styles;
        const int hidden = HiddenFaceMask(view_, cell);
        for (int face = 0; face < 6; ++face) {
            styles[static_cast<std::size_t>(face)] = BoxFaceStyle{(hidden & (1 << face)) == 0, uv};
        }
        return styles;
    }

    ReliefChunkBuild& RegionFor(const MesherCell& cell)
    {
        const std::uint32_t key = RenderChunkGrid::CellKey(cell.x / 8, cell.y / 8, cell.z / 8);
        const auto [found, added] = regions_.try_emplace(key, build_.reliefBuilds.size());
        if (added) {
            ReliefChunkBuild& region = build_.reliefBuilds.emplace_back();
            region.key = key;
            region.boxMin = Vector3(WorldCells::CellPosition(8 * (cell.x / 8)) - 0.5f,
                static_cast<float>(8 * (cell.y / 8)) - 0.5f, WorldCells::CellPosition(8 * (cell.z / 8)) - 0.5f);
            region.boxMax = region.boxMin + Vector3(8.0f, 8.0f, 8.0f);
        }
        return build_.reliefBuilds[found->second];
    }

    MeshBuilder& RegionBuilder(ReliefChunkBuild& region, const MeshBuilder& target) const
    {
        return &target == &build_.cutoutBuilder ? region.cutoutBuilder : region.opaqueBuilder;
    }

    ReliefCell StartReliefCell(const Vector3& centre, std::uint16_t type, const MeshBuilder& target) const
    {
        ReliefCell reliefCell;
        reliefCell.position = centre;
        reliefCell.icon = type;
        reliefCell.baked = &target == &build_.cutoutBuilder;
        return reliefCell;
    }

    std::uint8_t AirSides(const MesherCell& cell, int face) const
    {
        return ReliefAirSides(face, [&](const std::array<int, 3>& d) {
            const MesherCell next{cell.x + d[0], cell.y + d[1], cell.z + d[2]};
            return view_.Occludes(next.x, next.y, next.z);
        });
    }

    static void AppendIfDrawn(ReliefChunkBuild& region, const ReliefCell& reliefCell)
    {
        if (reliefCell.reliefFaces != 0 || reliefCell.boxFaces != 0) {
            region.cells.push_back(reliefCell);
        }
    }

    void AddGrassReliefCell(const MesherCell& cell, const Vector3& centre, const BlockDefinition& definition,
        const UvRect& uv, bool rotated, const MeshBuilder& target)
    {
        ReliefChunkBuild& region = RegionFor(cell);
        region.grassBuilder.AddPlate(GrassPlateCentre(centre), 1.0f, 1.0f, PlateAxis::Y, kWholeTexture);
        const int occluded = HiddenFaceMask(view_, cell);
        AppendSpecialGeometry(definition, uv, uv107_, centre, rotated, region.opaqueBuilder, occluded, -1);
        ReliefCell reliefCell = StartReliefCell(centre, definition.type, target);
        reliefCell.flatBottom = true;
        const bool openAbove = (occluded & (1 << 4)) == 0;
        for (int face : {0, 1, 2, 3, 5}) {
            const bool open = (occluded & (1 << face)) == 0 || (face <= 1 && openAbove);
            if (open) {
                reliefCell.reliefFaces = static_cast<std::uint8_t>(reliefCell.reliefFaces | (1 << face));
                // The grass hangs over the upper edge: never cut the relief there.
                reliefCell.airSides[static_cast<std::size_t>(face)] = AirSides(cell, face) & kAirExceptUpperEdge;
            }
        }
        if (reliefCell.reliefFaces != 0) {
            region.cells.push_back(reliefCell);
        }
    }

    void AddDirectionalReliefCell(const MesherCell& cell, const Vector3& centre, const UvRect& uv,
        const MeshBuilder& target, int flags, int side)
    {
        const std::uint16_t type = TypeOf(BlockAt(view_, cell));
        ReliefChunkBuild& region = RegionFor(cell);
        BoxFaceStyles styles;
        styles.fill(BoxFaceStyle{true, UvRect{0.0f, 0.0f, 1.0f, 1.0f}});
        ConfigureDirectionalCubeFaces(type, uv, uv107_, styles, side);
        ReliefCell reliefCell = StartReliefCell(centre, type, target);
        for (int face = 0; face < 6; ++face) {
            BoxFaceStyle& style = styles[static_cast<std::size_t>(face)];
            if ((flags & (1 << face)) != 0) {
                style.visible = false;
            } else if (style.visible) {
                MarkFace(reliefCell, cell, face, SameRect(style.uv, uv), style.uv);
            }
        }
        AddCenteredBox(RegionBuilder(region, target), centre, Vector3(1.0f, 1.0f, 1.0f), styles);
        AppendIfDrawn(region, reliefCell);
    }

    void AddPlateReliefCell(const MesherCell& cell, const Vector3& centre, const BlockDefinition& definition,
        const UvRect& uv, bool rotated, const MeshBuilder& target, int hidden, int side)
    {
        ReliefChunkBuild& region = RegionFor(cell);
        AppendSpecialGeometry(definition, uv, uv107_, centre, rotated, RegionBuilder(region, target), hidden, side);
        ReliefCell reliefCell = StartReliefCell(centre, definition.type, target);
        reliefCell.midPlane = true;
        switch (GetInnerFlatPlateAxis(definition.type, rotated)) {
        case PlateAxis::X:
            reliefCell.reliefFaces = 0x0C;
            break;
        case PlateAxis::Y:
            reliefCell.reliefFaces = 0x30;
            break;
        default:
            reliefCell.reliefFaces = 0x03;
            break;
        }
        region.cells.push_back(reliefCell);
    }

    void AddCubeReliefCell(const MesherCell& cell, const Vector3& centre, std::uint16_t type, const UvRect& uv,
        const MeshBuilder& target, const BoxFaceStyles& styles)
    {
        ReliefChunkBuild& region = RegionFor(cell);
        AddCenteredBox(RegionBuilder(region, target), centre, Vector3(1.0f, 1.0f, 1.0f), styles);
        ReliefCell reliefCell = StartReliefCell(centre, type, target);
        const bool sidesOnly = type >= 215 && type <= 218;
        for (int face = 0; face < 6; ++face) {
            if (styles[static_cast<std::size_t>(face)].visible) {
                MarkFace(reliefCell, cell, face, !(sidesOnly && face >= 4), uv);
            }
        }
        AppendIfDrawn(region, reliefCell);
    }

    void MarkFace(ReliefCell& reliefCell, const MesherCell& cell, int face, bool relief, const UvRect& boxUv) const
    {
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << face);
        if (relief) {
            reliefCell.reliefFaces = static_cast<std::uint8_t>(reliefCell.reliefFaces | bit);
            reliefCell.airSides[static_cast<std::size_t>(face)] = AirSides(cell, face);
        } else {
            reliefCell.boxFaces = static_cast<std::uint8_t>(reliefCell.boxFaces | bit);
            reliefCell.boxUv[static_cast<std::size_t>(face)] = boxUv;
        }
    }

    // False when the brick has no ragged side; it is then an ordinary block.
    bool AppendBrickWall(const MesherCell& cell, const Vector3& centre, const BlockDefinition& definition,
        const UvRect& uv, int reliefMask)
    {
        const Worlds::World& world = view_.World();
        const BrickEdges::Shape shape = BrickShapeAt(world, cell.x, cell.y, cell.z);
        if (!shape.active) {
            return false;
        }
        std::array<BrickNeighbour, 6> neighbours{};
        for (int face = 0; face < 6; ++face) {
            const MesherCell next = Across(cell, face);
            if ((reliefMask & (1 << face)) == 0 && IsOccluderBlock(view_, next, -1)) {
                neighbours[static_cast<std::size_t>(face)] = BrickShapeAt(world, next.x, next.y, next.z).active
                    ? BrickNeighbour::Ragged
                    : BrickNeighbour::Solid;
            }
        }
        const UvRect backing = inputs_.atlas->GetTileUv(kBackingTile);
        BoxFaceStyles styles;
        styles.fill(BoxFaceStyle{true, backing});
        if (definition.shape == BlockShape::DirectionalCube) {
            ConfigureDirectionalCubeFaces(definition.type, uv, uv107_, styles, -1);
        }
        const RaggedBrickTiles tiles{uv, backing, styles[4].uv, styles[5].uv};
        AppendRaggedBrick(build_.opaqueBuilder, centre, shape, tiles, neighbours,
            BrickShapeAt(world, cell.x, cell.y + 1, cell.z), BrickShapeAt(world, cell.x, cell.y - 1, cell.z));
        ++build_.raggedBrickCount;
        return true;
    }

    const ChunkBuildInputs& inputs_;
    const TerrainBlockWindow& view_;
    const TileCoverageTable& coverage_;
    ChunkBuild& build_;
    UvRect uv107_;
    std::array<std::uint16_t, 1u << 12> factSlots_{}; // per block type: 0 not asked yet, else 1 + its place in facts_
    std::deque<MesherTypeFacts> facts_; // a deque: the facts of a cell stay put while others are added
    std::unordered_map<std::uint32_t, std::size_t> regions_; // region key to its index in reliefBuilds
};

} // namespace

TerrainBlockWindow TerrainChunkMesher::ChunkWindow(const ChunkBuildInputs& inputs, int cx, int cy, int cz)
{
    return RowsWindow(inputs, cx, cy, cz, INT_MIN, INT_MAX);
}

TerrainBlockWindow TerrainChunkMesher::RowsWindow(const ChunkBuildInputs& inputs, int cx, int cy, int cz, int yBegin,
                                                  int yEnd)
{
    RequireInputs(inputs);
    const RenderChunkGrid::BlockBounds bounds = RowBounds(inputs, cx, cy, cz, yBegin, yEnd);
    if (bounds.Empty()) {
        return TerrainBlockWindow(*inputs.world, *inputs.coverage, {}, {});
    }
    return TerrainBlockWindow(*inputs.world, *inputs.coverage,
                              {bounds.begin[0] - 1, bounds.begin[1] - 1, bounds.begin[2] - 1},
                              {bounds.end[0] + 1, bounds.end[1] + 1, bounds.end[2] + 1});
}

ChunkBuild TerrainChunkMesher::BuildChunk(const ChunkBuildInputs& inputs, int cx, int cy, int cz)
{
    return BuildChunk(inputs, cx, cy, cz, ChunkWindow(inputs, cx, cy, cz));
}

ChunkBuild TerrainChunkMesher::BuildChunk(const ChunkBuildInputs& inputs, int cx, int cy, int cz,
                                          const TerrainBlockWindow& cells)
{
    return BuildChunkRows(inputs, cx, cy, cz, INT_MIN, INT_MAX, cells);
}

ChunkBuild TerrainChunkMesher::BuildChunkRows(const ChunkBuildInputs& inputs, int cx, int cy, int cz, int yBegin,
                                              int yEnd, const TerrainBlockWindow& cells)
{
    ChunkBuild build;
    BuildChunkRows(inputs, cx, cy, cz, yBegin, yEnd, cells, build);
    return build;
}

void TerrainChunkMesher::BuildChunkRows(const ChunkBuildInputs& inputs, int cx, int cy, int cz, int yBegin, int yEnd,
                                        const TerrainBlockWindow& cells, ChunkBuild& build)
{
    RequireInputs(inputs);
    const RenderChunkGrid::BlockBounds bounds = RowBounds(inputs, cx, cy, cz, yBegin, yEnd);
    if (bounds.Empty()) {
        return;
    }
    ChunkMeshingPass pass(inputs, cells, build);
    for (int y = bounds.begin[1]; y < bounds.end[1]; ++y) {
        for (int z = bounds.begin[2]; z < bounds.end[2]; ++z) {
            for (int x = bounds.begin[0]; x < bounds.end[0]; ++x) {
                const std::uint16_t block = cells.ValueAt(x, y, z);
                if (block != 0) {
                    pass.MeshCell({x, y, z}, block);
                }
            }
        }
    }
}

RenderChunkGrid::BlockBounds TerrainChunkMesher::RowBounds(const ChunkBuildInputs& inputs, int cx, int cy, int cz,
                                                           int yBegin, int yEnd)
{
    RenderChunkGrid::BlockBounds bounds = RenderChunkGrid(inputs.world->blocksPerAxis()).Bounds(cx, cy, cz);
    bounds.begin[1] = std::max(bounds.begin[1], yBegin);
    bounds.end[1] = std::min(bounds.end[1], yEnd);
    return bounds;
}

void TerrainChunkMesher::RequireInputs(const ChunkBuildInputs& inputs)
{
    if (inputs.world == nullptr || inputs.atlas == nullptr || inputs.coverage == nullptr) {
        throw std::invalid_argument("TerrainChunkMesher::BuildChunk: world, atlas and coverage are required");
    }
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
