#include "game/terrain/TerrainRenderer.h"

#include "game/terrain/BoltCell.h"
#include "game/terrain/LavaCell.h"
#include "game/terrain/SpecialBlockGeometry.h"
#include "game/terrain/TerrainBlockTypes.h"
#include "game/terrain/TerrainMeshUpload.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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
using VraEngine::Graphics::VertexRange;

constexpr int kAnimAlternateTile = 107;

// std::lround, halves away from zero; worked out inline below 2^23, where
// the library call cost a noticeable part of the tick (above, every float is whole).
int NearestInteger(float value)
{
    if (!(std::fabs(value) < 8388608.0f)) {
        return static_cast<int>(std::lround(value));
    }
    return static_cast<int>(WorldCells::RoundHalfAway(value));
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
bool AnimatedCubeShowsFace(const TerrainAnimBlock& block, bool water, int face)
{
    return !water || (block.faces & (1 << face)) != 0;
}

void AddAnimatedCube(MeshBuilder& builder, const TerrainAnimBlock& block, bool water, const UvRect& uv)
{
    BoxFaceStyles styles;
    for (int face = 0; face < 6; ++face) {
        styles[static_cast<std::size_t>(face)] = BoxFaceStyle{AnimatedCubeShowsFace(block, water, face), uv};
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

// Bit for bit: a rectangle that compares equal can still be drawn with other bytes (-0 and +0).
bool SameBits(const UvRect& a, const UvRect& b)
{
    return std::memcmp(&a, &b, sizeof(UvRect)) == 0;
}

bool SameBlock(const TerrainAnimBlock& a, const TerrainAnimBlock& b)
{
    return std::memcmp(&a.position, &b.position, sizeof(Vector3)) == 0 && a.type == b.type
        && a.variant == b.variant && a.rotated == b.rotated && a.faces == b.faces;
}

// Whether `now` draws the vertices and triangles `before` drew: a cube's
// geometry does not depend on its picture; every other shape's may.
bool SameAnimGeometry(const std::vector<TerrainAnimStep>& before, const std::vector<TerrainAnimStep>& now)
{
    if (before.size() != now.size()) {
        return false;
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const TerrainAnimStep& a = before[i];
        const TerrainAnimStep& b = now[i];
        if (a.route != b.route || a.rotated != b.rotated || a.water != b.water || !SameBlock(a.block, b.block)) {
            return false;
        }
        if (b.route != TerrainAnimRoute::Cube && (a.icon != b.icon || !SameBits(a.uv, b.uv))) {
            return false;
        }
    }
    return true;
}

std::size_t AnimatedCubeFaces(const TerrainAnimStep& step)
{
    std::size_t faces = 0;
    for (int face = 0; face < 6; ++face) {
        faces += AnimatedCubeShowsFace(step.block, step.water, face) ? 1 : 0;
    }
    return faces;
}

// Gives the cubes whose picture changed their new texture coordinates, as
// AddAnimatedCube lays them out, and lists the vertices rewritten (neighbours joined).
void RepaintAnimCubes(const std::vector<TerrainAnimStep>& before, const std::vector<TerrainAnimStep>& now,
                      std::size_t firstCubeVertex, MeshData& mesh, std::vector<VertexRange>& repainted)
{
    repainted.clear();
    std::size_t vertex = firstCubeVertex;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].route != TerrainAnimRoute::Cube) {
            continue;
        }
        const std::size_t faces = AnimatedCubeFaces(now[i]);
        if (!SameBits(before[i].uv, now[i].uv) && faces > 0) {
            const std::array<Vector2, 4> corners = MeshBuilder::BoxFaceTexCoords(now[i].uv);
            for (std::size_t k = 0; k < 4 * faces; ++k) {
                mesh.texCoords0[vertex + k] = corners[k % 4];
            }
            const auto first = static_cast<std::int32_t>(vertex);
            const auto count = static_cast<std::int32_t>(4 * faces);
            if (!repainted.empty() && repainted.back().first + repainted.back().count == first) {
                repainted.back().count += count;
            } else {
                repainted.push_back(VertexRange{first, count});
            }
        }
        vertex += 4 * faces;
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
        // Rare: the lists are meshed again rather than repainted.
        animatedCache_.valid = false;
        waterCache_.valid = false;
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
    const MeshData* mesh = MeshAnimList(list, tick);
    AnimMeshCache& cache = AnimCache(list);
    if (mesh == nullptr) {
        if (shown) {
            spare = std::move(shown);
        }
        cache.shownHoldsMesh = false;
        return;
    }
    if (!shown) {
        shown = spare ? std::move(spare) : std::make_unique<GpuMeshParts>();
    }
    try {
        PutAnimMesh(device, *mesh, cache, *shown);
    } catch (...) {
        shown.reset();
        throw;
    }
}

TerrainRenderer::AnimMeshCache& TerrainRenderer::AnimCache(AnimList list)
{
    return list == Water ? waterCache_ : animatedCache_;
}

void TerrainRenderer::PutAnimMesh(GraphicsDevice& device, const MeshData& mesh, AnimMeshCache& cache,
                                  GpuMeshParts& shown)
{
    const bool rewrite = cache.repaintOnly && cache.shownHoldsMesh;
    // Cleared first: parts an error left behind hold neither mesh.
    cache.shownHoldsMesh = false;
    if (!rewrite || !RewriteLitTexturedTexCoords(mesh, cache.repainted, shown)) {
        RefillLitTexturedMeshParts(device, mesh, shown);
    }
    cache.shownHoldsMesh = true;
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

void TerrainRenderer::PlanAnimBlocks(const std::vector<TerrainAnimBlock>& blocks, std::int32_t tick,
                                     std::vector<TerrainAnimStep>& steps) const
{
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    steps.clear();
    // Neighbouring blocks mostly show the same icon: look its place up once per run.
    int lastIcon = -1;
    UvRect lastUv;
    for (const TerrainAnimBlock& block : blocks) {
        TerrainAnimStep& step = steps.emplace_back();
        step.block = block;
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
        step.icon = icon;
        step.uv = lastUv;
        step.rotated = rotatedPlates_.contains(
            RenderChunkGrid::CellKey(x + WorldCells::kGridOffset, y, z + WorldCells::kGridOffset));
        step.water = definition.water;
        if (definition.shape == BlockShape::Model) {
            if (!ListsModelIcon(sawModelTypes_, block.type)) {
                step.route = TerrainAnimRoute::SawPlate;
            }
        } else if (HasSpecialGeometry(definition.shape)) {
            step.route = TerrainAnimRoute::Special;
        } else if (block.type == kLightningHeadType) {
            step.route = TerrainAnimRoute::Bolt;
        } else if (block.type == kLavaHeadType) {
            step.route = TerrainAnimRoute::Lava;
        } else {
            step.route = TerrainAnimRoute::Cube;
        }
    }
}

// Shaped cells come first, then the cubes, in one builder.
const MeshData* TerrainRenderer::MeshAnimSteps(const std::vector<TerrainAnimStep>& steps, const UvRect& alternate,
                                               MeshBuilder& builder, std::size_t* firstCubeVertex) const
{
    const BlockDefinitionRegistry& registry = BlockDefinitionRegistry::Instance();
    builder.Clear();
    for (const TerrainAnimStep& step : steps) {
        const TerrainAnimBlock& block = step.block;
        switch (step.route) {
        case TerrainAnimRoute::SawPlate:
            AddSawPlate(builder, block.position, step.rotated, step.uv);
            break;
        case TerrainAnimRoute::Special:
            AppendSpecialGeometry(registry.Get(block.type), step.uv, alternate, block.position, step.rotated, builder,
                                  0, -1);
            break;
        case TerrainAnimRoute::Bolt:
            AppendBoltCell(builder, block.position, step.icon, step.uv,
                           BoltTurnRadians(NearestInteger(block.position.X), NearestInteger(block.position.Y),
                                           NearestInteger(block.position.Z)));
            break;
        case TerrainAnimRoute::Lava:
            AppendLavaCell(builder, block.position, step.icon, step.uv, block.variant);
            break;
        default:
            break;
        }
    }
    if (firstCubeVertex != nullptr) {
        *firstCubeVertex = builder.Mesh().positions.size();
    }
    for (const TerrainAnimStep& step : steps) {
        if (step.route == TerrainAnimRoute::Cube) {
            AddAnimatedCube(builder, step.block, step.water, step.uv);
        }
    }
    return builder.Mesh().indices.empty() ? nullptr : &builder.Mesh();
}

const MeshData* TerrainRenderer::MeshAnimBlocks(const std::vector<TerrainAnimBlock>& blocks, std::int32_t tick) const
{
    PlanAnimBlocks(blocks, tick, animSteps_);
    return MeshAnimSteps(animSteps_, atlas_->GetTileUv(kAnimAlternateTile), animScratch_);
}

const MeshData* TerrainRenderer::MeshAnimList(AnimList list, std::int32_t tick)
{
    AnimMeshCache& cache = AnimCache(list);
    PlanAnimBlocks(animBlocks_[list], tick, animSteps_);
    const UvRect alternate = atlas_->GetTileUv(kAnimAlternateTile);
    cache.repaintOnly = false;
    if (!cache.valid || !SameAnimGeometry(cache.steps, animSteps_) || !SameBits(cache.alternate, alternate)) {
        cache.valid = false;
        const MeshData* mesh = MeshAnimSteps(animSteps_, alternate, cache.builder, &cache.firstCubeVertex);
        std::swap(cache.steps, animSteps_);
        cache.alternate = alternate;
        cache.valid = true;
        return mesh;
    }
    RepaintAnimCubes(cache.steps, animSteps_, cache.firstCubeVertex, cache.builder.EditMesh(), cache.repainted);
    cache.repaintOnly = true;
    std::swap(cache.steps, animSteps_);
    const MeshData& mesh = cache.builder.Mesh();
    return mesh.indices.empty() ? nullptr : &mesh;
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
