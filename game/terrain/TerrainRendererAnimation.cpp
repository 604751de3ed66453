#include "game/terrain/TerrainRenderer.h"

#include "game/terrain/BoltCell.h"
#include "game/terrain/LavaCell.h"
#include "game/terrain/SpecialBlockGeometry.h"
#include "game/terrain/TerrainBlockTypes.h"
#include "game/terrain/TerrainMeshUpload.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::GraphicsDevice;
using VraEngine::Graphics::BoxFaceStyle;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::MeshData;
using VraEngine::Graphics::PlateAxis;
using VraEngine::Graphics::UvRect;

constexpr int kAnimAlternateTile = 107;

// std::lround, halves away from zero; worked out inline below 2^23, where
// the library call cost a noticeable part of the tick (above, every float is whole).
int NearestInteger(float value)
{
    if (!(std::fabs(value) < 8388608.0f)) {
        return static_cast<int>(std::lround(value));
    }
    const int whole = static_cast<int>(value);
    const float fraction = value - static_cast<float>(whole);
    return whole + (fraction >= 0.5f ? 1 : 0) - (fraction <= -0.5f ? 1 : 0);
}

int FrameOrOne(int value)
{
    return value == 0 ? 1 : value;
}

// Saws show the upper half of their tile on a standing plate.
void AddSawPlate(MeshBuilder& builder, const Vector3& c, bool rotated, const UvRect& uv)
{
    const UvRect upperHalf{uv.left, uv.top, uv.right, (uv.top + uv.bottom) / 2.0f};
    builder.AddPlate(Vector3(c.X, c.Y - 0.5f + 0.233f, c.Z), 0.75f, 0.466f, rotated ? PlateAxis::X : PlateAxis::Z,
                     upperHalf);
}

// Water shows only the faces that do not touch other water.
void AddAnimatedCube(MeshBuilder& builder, const TerrainAnimBlock& block, bool water, const UvRect& uv)
{
    BoxFaceStyles styles;
    for (int face = 0; face < 6; ++face) {
        const bool visible = !water || (block.faces & (1 << face)) != 0;
        styles[static_cast<std::size_t>(face)] = BoxFaceStyle{visible, uv};
    }
    AddCenteredBox(builder, block.position, Vector3(1.0f, 1.0f, 1.0f), styles);
}

void AddWindPlates(MeshBuilder& builder, const TerrainAnimBlock& block, const UvRect& uv)
{
    const Vector3& c = block.position;
    // Types 110 and 114 lie flat beside one standing plate; turned, the flat
    // picture is turned a quarter with it.
    if (block.type != 110 && block.type != 114) {
        builder.AddPlate(c, 1.0f, 1.0f, PlateAxis::Z, uv);
        builder.AddPlate(c, 1.0f, 1.0f, PlateAxis::X, uv);
    } else if (block.rotated == 0) {
        builder.AddPlate(c, 1.0f, 1.0f, PlateAxis::Z, uv);
        builder.AddPlate(c, 1.0f, 1.0f, PlateAxis::Y, uv);
    } else {
        builder.AddPlate(c, 1.0f, 1.0f, PlateAxis::X, uv);
        builder.AddDoubleSidedQuad({Vector3(c.X - 0.5f, c.Y, c.Z - 0.5f), Vector3(c.X - 0.5f, c.Y, c.Z + 0.5f),
                                    Vector3(c.X + 0.5f, c.Y, c.Z + 0.5f), Vector3(c.X + 0.5f, c.Y, c.Z - 0.5f)},
                                   {Vector2(uv.left, uv.bottom), Vector2(uv.right, uv.bottom),
                                    Vector2(uv.right, uv.top), Vector2(uv.left, uv.top)});
    }
}

} // namespace

void TerrainRenderer::Update(GraphicsDevice& device, std::int32_t tick, bool live)
{
    if (live == animFlag_) {
        if (tick == animTick_) {
            return;
        }
    } else {
        animFlag_ = live;
        if (tick == -1) {
            animTick_ = -1;
            return;
        }
    }
    animTick_ = tick;
    if (std::all_of(animBlocks_.begin(), animBlocks_.end(), [](const auto& blocks) { return blocks.empty(); })) {
        return;
    }
    if (!animBlocks_[Animated].empty() || animatedMesh_) {
        RefillAnimMesh(device, Animated, tick, animatedMesh_, animatedSpare_);
    }
    if (!animBlocks_[Water].empty() || waterMesh_) {
        RefillAnimMesh(device, Water, tick, waterMesh_, waterSpare_);
    }
    UpdateLava(device, tick);
    UpdateBlitz(device, tick);
    UpdateWind(device, tick);
}

void TerrainRenderer::RefillAnimMesh(GraphicsDevice& device, AnimList list, std::int32_t tick,
                                     std::unique_ptr<GpuMeshParts>& shown, std::unique_ptr<GpuMeshParts>& spare)
{
    const MeshData* mesh = MeshAnimBlocks(animBlocks_[list], tick);
    if (mesh == nullptr) {
        if (shown) {
            spare = std::move(shown);
        }
        return;
    }
    if (!shown) {
        shown = spare ? std::move(spare) : std::make_unique<GpuMeshParts>();
    }
    try {
        RefillLitTexturedMeshParts(device, *mesh, *shown);
    } catch (...) {
        shown.reset();
        throw;
    }
}

void TerrainRenderer::UpdateLava(GraphicsDevice& device, std::int32_t tick)
{
    if (animBlocks_[Lava].empty()) {
        return;
    }
    const BlockDefinition& lava = BlockDefinitionRegistry::Instance().Get(kLavaHeadType);
    lavaFrame_ = std::max(tick, 0) / FrameOrOne(lava.frameDivisor) % FrameOrOne(lava.frameCount);
    if (!lavaFrames_.contains(lavaFrame_)) {
        lavaFrames_[lavaFrame_] = RebuildAnimatedRenderer(device, animBlocks_[Lava], tick);
    }
}

void TerrainRenderer::UpdateBlitz(GraphicsDevice& device, std::int32_t tick)
{
    if (animBlocks_[Blitz].empty()) {
        return;
    }
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    if (registry.ResolveAnimationIcon(kLightningHeadType, tick) < 0) {
        blitzFrame_ = -1;
        return;
    }
    blitzFrame_ = (std::max(tick, 0) % FrameOrOne(registry.Get(kLightningHeadType).frameCount)) >> 1;
    if (!blitzFrames_.contains(blitzFrame_)) {
        blitzFrames_[blitzFrame_] = RebuildAnimatedRenderer(device, animBlocks_[Blitz], tick);
    }
}

void TerrainRenderer::UpdateWind(GraphicsDevice& device, std::int32_t tick)
{
    if (animBlocks_[Grass].empty()) {
        return;
    }
    windFrame_ = std::max(tick, 0) & 3;
    auto& mesh = windFrames_[static_cast<std::size_t>(windFrame_)];
    if (!mesh) {
        mesh = BuildWindFrame(device, windFrame_);
    }
}

std::unique_ptr<GpuMeshParts> TerrainRenderer::RebuildAnimatedRenderer(GraphicsDevice& device,
                                                                       const std::vector<TerrainAnimBlock>& blocks,
                                                                       std::int32_t tick) const
{
    const MeshData* mesh = MeshAnimBlocks(blocks, tick);
    return mesh == nullptr ? nullptr : UploadLitTexturedMeshParts(device, *mesh);
}

// Shaped cells come first, then the cubes, in one reused builder.
const MeshData* TerrainRenderer::MeshAnimBlocks(const std::vector<TerrainAnimBlock>& blocks, std::int32_t tick) const
{
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    MeshBuilder& builder = animScratch_;
    builder.Clear();
    animCubes_.clear();
    const UvRect alternate = atlas_->GetTileUv(kAnimAlternateTile);
    // Neighbouring blocks mostly show the same icon: look its place up once per run.
    int lastIcon = -1;
    UvRect lastUv;
    for (const TerrainAnimBlock& block : blocks) {
        if (ListsModelIcon(animatedModelTypes_, block.type)) {
            continue;
        }
        const BlockDefinition& definition = registry.Get(block.type);
        const int x = NearestInteger(block.position.X);
        const int y = NearestInteger(block.position.Y);
        const int z = NearestInteger(block.position.Z);
        const int icon = registry.ResolveAnimationIconAt(block.type, tick, x, y, z, animFlag_);
        if (icon < 0) {
            continue;
        }
        if (icon != lastIcon) {
            lastUv = atlas_->GetTileUv(icon);
            lastIcon = icon;
        }
        const UvRect& uv = lastUv;
        const bool rotated = rotatedPlates_.contains(
            RenderChunkGrid::CellKey(x + WorldCells::kGridOffset, y, z + WorldCells::kGridOffset));
        if (definition.shape == BlockShape::Model) {
            if (!ListsModelIcon(sawModelTypes_, block.type)) {
                AddSawPlate(builder, block.position, rotated, uv);
            }
            continue;
        }
        if (AppendSpecialGeometry(definition, uv, alternate, block.position, rotated, builder, 0, -1)) {
            continue;
        }
        if (block.type == kLightningHeadType) {
            AppendBoltCell(builder, block.position, icon, uv, BoltTurnRadians(x, y, z));
            continue;
        }
        if (block.type == kLavaHeadType) {
            AppendLavaCell(builder, block.position, icon, uv, block.variant);
            continue;
        }
        animCubes_.push_back({&block, uv, definition.water});
    }
    for (const AnimCube& cube : animCubes_) {
        AddAnimatedCube(builder, *cube.block, cube.water, cube.uv);
    }
    return builder.Mesh().indices.empty() ? nullptr : &builder.Mesh();
}

std::unique_ptr<GpuMeshParts> TerrainRenderer::BuildWindFrame(GraphicsDevice& device, std::int32_t frame) const
{
    MeshBuilder builder(kTerrainAttributes);
    for (const TerrainAnimBlock& block : animBlocks_[Grass]) {
        AddWindPlates(builder, block, atlas_->GetTileUv(block.type + frame));
    }
    if (builder.Mesh().indices.empty()) {
        return nullptr;
    }
    return UploadLitTexturedMeshParts(device, builder.Mesh());
}

std::vector<Vector3> TerrainRenderer::LavaCells() const
{
    std::vector<Vector3> cells;
    cells.reserve(animBlocks_[Lava].size());
    for (const TerrainAnimBlock& block : animBlocks_[Lava]) {
        cells.push_back(block.position);
    }
    return cells;
}

std::vector<Vector3> TerrainRenderer::BlitzCells() const
{
    std::vector<Vector3> cells;
    cells.reserve(animBlocks_[Blitz].size());
    for (const TerrainAnimBlock& block : animBlocks_[Blitz]) {
        cells.push_back(block.position);
    }
    return cells;
}

const GpuMeshParts* TerrainRenderer::LavaMesh() const
{
    const auto found = lavaFrames_.find(lavaFrame_);
    return lavaFrame_ < 0 || found == lavaFrames_.end() ? nullptr : found->second.get();
}

const GpuMeshParts* TerrainRenderer::BlitzMesh() const
{
    const auto found = blitzFrames_.find(blitzFrame_);
    return blitzFrame_ < 0 || found == blitzFrames_.end() ? nullptr : found->second.get();
}

const GpuMeshParts* TerrainRenderer::WindMesh() const
{
    return windFrame_ < 0 ? nullptr : windFrames_[static_cast<std::size_t>(windFrame_)].get();
}

void TerrainRenderer::SetAnimatedModelTypes(std::vector<std::uint16_t> types)
{
    animatedModelTypes_ = std::move(types);
    animTick_ = -1;
}

void TerrainRenderer::SetSawModelTypes(std::vector<std::uint16_t> types)
{
    sawModelTypes_ = std::move(types);
    animTick_ = -1;
}

} // namespace OmbrixDravlin::Game
