#include "game/terrain/SpecialBlockGeometry.h"

#include "game/terrain/BoxTiles.h"
#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/TerrainBlockTraits.h"

#include <array>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::BoxFaceStyle;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::UvRect;

namespace {

struct DoubleSidedFaceFrame {
    Vector3 normal;
    Vector3 right;
    Vector3 up;
};

const std::array<DoubleSidedFaceFrame, 6> kDoubleSidedFaceFrames = {{
    {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)},
    {Vector3(0, 0, -1), Vector3(-1, 0, 0), Vector3(0, 1, 0)},
    {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0)},
    {Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},
    {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)},
    {Vector3(0, -1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},
}};

BoxFaceStyles DefaultStyles()
{
    BoxFaceStyles styles;
    styles.fill(BoxFaceStyle{true, UvRect{0.0f, 0.0f, 1.0f, 1.0f}});
    return styles;
}

// A four-sided cone under the cell, its sides showing the tile's lower part.
void AddHangingCap(MeshBuilder& builder, const Vector3& c, const UvRect& uv)
{
    const float b = c.Y - 0.5f;
    const float m = uv.top + (uv.bottom - uv.top) / 3.0f;
    const std::array<Vector3, 4> p = {Vector3(c.X - 0.35f, b, c.Z + 0.35f), Vector3(c.X + 0.35f, b, c.Z + 0.35f),
        Vector3(c.X + 0.35f, b, c.Z - 0.35f), Vector3(c.X - 0.35f, b, c.Z - 0.35f)};
    const Vector3 apex(c.X, b - 0.6f, c.Z);
    const Vector3 up(0, 1, 0);
    const std::uint32_t base = builder.AddVertex(builder.Vertex(p[0], up, Vector2(uv.left, m)));
    builder.AddVertex(builder.Vertex(p[1], up, Vector2(uv.right, m)));
    builder.AddVertex(builder.Vertex(p[2], up, Vector2(uv.right, uv.bottom)));
    builder.AddVertex(builder.Vertex(p[3], up, Vector2(uv.left, uv.bottom)));
    builder.AddQuad(base, base + 1, base + 2, base + 3);
    const Vector2 apexUv((uv.left + uv.right) / 2.0f, uv.bottom);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t first = builder.AddVertex(builder.Vertex(p[i], up, Vector2(uv.left, m)));
        builder.AddVertex(builder.Vertex(p[(i + 1) % 4], up, Vector2(uv.right, m)));
        builder.AddVertex(builder.Vertex(apex, up, apexUv));
        builder.AddTriangle(first, first + 1, first + 2);
    }
}

void AppendDirectionalCube(const BlockDefinition& definition, const UvRect& uv, const UvRect& alternate,
    const Vector3& centre, MeshBuilder& builder, int hiddenFaces, int side)
{
    BoxFaceStyles styles = DefaultStyles();
    ConfigureDirectionalCubeFaces(definition.type, uv, alternate, styles, side);
    for (int face = 0; face < 6; ++face) {
        if ((hiddenFaces & (1 << face)) != 0) {
            styles[static_cast<std::size_t>(face)].visible = false;
        }
    }
    const bool hangingCap = HasHangingCap(definition.type);
    if (hangingCap) {
        const UvRect topThird{uv.left, uv.top, uv.right, uv.top + (uv.bottom - uv.top) / 3.0f};
        for (std::size_t face = 0; face < 4; ++face) {
            styles[face].uv = topThird;
        }
    }
    if (definition.doubleSided) {
        AddDoubleSidedCenteredBox(builder, centre, styles);
    } else {
        AddCenteredBox(builder, centre, Vector3(1.0f, 1.0f, 1.0f), styles);
    }
    if (hangingCap) {
        AddHangingCap(builder, centre, uv);
    }
}

} // namespace

void AddCenteredBox(MeshBuilder& builder, const Vector3& centre, const Vector3& size, const BoxFaceStyles& styles)
{
    builder.AddBox(centre - size * 0.5f, centre + size * 0.5f, styles);
}

void AddDoubleSidedCenteredBox(MeshBuilder& builder, const Vector3& c, const BoxFaceStyles& styles)
{
    for (std::size_t face = 0; face < 6; ++face) {
        const BoxFaceStyle& style = styles[face];
        if (!style.visible) {
            continue;
        }
        const DoubleSidedFaceFrame& frame = kDoubleSidedFaceFrames[face];
        const Vector3 m = c + frame.normal * 0.5f;
        const Vector3 h = frame.right * 0.5f;
        const Vector3 v = frame.up * 0.5f;
        const UvRect& uv = style.uv;
        builder.AddDoubleSidedQuad({m - h - v, m + h - v, m + h + v, m - h + v},
            {Vector2(uv.left, uv.bottom), Vector2(uv.right, uv.bottom), Vector2(uv.right, uv.top),
                Vector2(uv.left, uv.top)});
    }
}

bool HasSpecialGeometry(BlockShape shape)
{
    switch (shape) {
    case BlockShape::Pillar:
    case BlockShape::Bar:
    case BlockShape::Plate:
    case BlockShape::CrossedPlates:
    case BlockShape::DirectionalCube:
        return true;
    default:
        return false;
    }
}

bool AppendSpecialGeometry(const BlockDefinition& definition, const UvRect& uv, const UvRect& alternate,
    const Vector3& centre, bool rotated, MeshBuilder& builder, int hiddenFaces, int side)
{
    switch (definition.shape) {
    case BlockShape::Pillar: {
        BoxFaceStyles styles = DefaultStyles();
        ConfigureInnerPillarBoxFaces(definition.type, uv, styles);
        AddCenteredBox(builder, centre, Vector3(0.35f, 0.9f, 0.35f), styles);
        return true;
    }
    case BlockShape::Bar: {
        BoxFaceStyles styles = DefaultStyles();
        ConfigureThinBarFaces(definition.type, uv, styles);
        AddCenteredBox(builder, centre, Vector3(1.0f, 0.3f, 0.3f), styles);
        return true;
    }
    case BlockShape::Plate:
        builder.AddPlate(centre, 0.75f, 0.9f, GetInnerFlatPlateAxis(definition.type, rotated), uv);
        return true;
    case BlockShape::CrossedPlates:
        builder.AddCrossedPlates(centre, 0.8f, 1.0f, 3, uv);
        return true;
    case BlockShape::DirectionalCube:
        AppendDirectionalCube(definition, uv, alternate, centre, builder, hiddenFaces, side);
        return true;
    default:
        return false;
    }
}

} // namespace OmbrixDravlin::Game
