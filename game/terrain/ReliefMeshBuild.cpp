#include "game/terrain/ReliefMeshBuild.h"

#include "engine/BoxFaceStyle.h"
#include "engine/MeshBuilder.h"
#include "game/terrain/ReliefFace.h"
#include "game/terrain/TerrainVertexAttributes.h"

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::UvRect;

constexpr int kReliefBottomFace = 5;
const Vector3 kReliefHalfBlock(0.5f, 0.5f, 0.5f);

void AddReliefBoxFaces(MeshBuilder& builder, const ReliefCell& cell)
{
    BoxFaceStyles styles{};
    for (std::size_t f = 0; f < styles.size(); ++f) {
        styles[f].visible = (cell.boxFaces >> f & 1u) != 0;
        styles[f].uv = cell.boxUv[f];
    }
    builder.AddBox(cell.position - kReliefHalfBlock, cell.position + kReliefHalfBlock, styles);
}

// One colour from the tile, 50 % across and 92 % down, so the bottom of a
// grass-top block matches the soil.
void AddFlatBottom(MeshBuilder& builder, const ReliefCell& cell, const UvRect& uv)
{
    const float u = uv.left + 0.5f * (uv.right - uv.left);
    const float v = uv.top + 0.92f * (uv.bottom - uv.top);
    BoxFaceStyles styles{};
    for (auto& style : styles) {
        style.uv = UvRect{u, v, u, v};
    }
    styles[kReliefBottomFace].visible = true;
    builder.AddBox(cell.position - kReliefHalfBlock, cell.position + kReliefHalfBlock, styles);
}

void AddReliefCellFaces(MeshBuilder& builder, const TerrainRelief& relief, const ReliefCell& cell,
                        const UvRect& uv, bool overhang)
{
    for (int f = 0; f < 6; ++f) {
        if ((cell.reliefFaces >> f & 1u) == 0) {
            continue;
        }
        if (cell.flatBottom && f == kReliefBottomFace) {
            AddFlatBottom(builder, cell, uv);
            return;
        }
        if (cell.midPlane) {
            AppendReliefFace(builder, relief, cell.position - 0.5f * ReliefFaceNormal(f), f, uv, 0, false);
            continue;
        }
        const std::uint8_t air = overhang ? 0 : cell.airSides[static_cast<std::size_t>(f)];
        AppendReliefFace(builder, relief, cell.position, f, uv, air, !cell.flatBottom && !cell.baked);
    }
}

} // namespace

ReliefMeshData BuildReliefMesh(const TerrainReliefTable& table, const TileAtlas& atlas, bool overhang,
                               const std::vector<ReliefCell>& cells)
{
    MeshBuilder opaque(kTerrainAttributes);
    MeshBuilder cutout(kTerrainAttributes);
    for (const ReliefCell& cell : cells) {
        const TerrainRelief* relief = table.Find(cell.icon);
        if (relief == nullptr) {
            continue;
        }
        MeshBuilder& builder = cell.baked ? cutout : opaque;
        const UvRect uv = atlas.GetTileUv(table.TextureIcon(cell.icon));
        if (cell.boxFaces != 0) {
            AddReliefBoxFaces(builder, cell);
        }
        AddReliefCellFaces(builder, *relief, cell, uv, overhang);
    }
    return ReliefMeshData{opaque.Take(), cutout.Take()};
}

} // namespace OmbrixDravlin::Game
