#include "game/terrain/LavaCell.h"

#include "game/terrain/TerrainAnimBlock.h"
#include "game/worlds/LavaHeights.h"

#include <algorithm>
#include <array>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::UvRect;

namespace {

constexpr std::uint8_t kLavaAllSides = kLavaAtPositiveX | kLavaAtNegativeX | kLavaAtPositiveZ | kLavaAtNegativeZ;
constexpr float kSkirtTopV = 0.84844f;

class LavaSurface {
public:
    explicit LavaSurface(int frame) : g_(static_cast<std::size_t>(std::clamp(frame - 68, 0, 4))) {}

    float Height(float s, float t) const
    {
        const float column = s * 10.0f;
        const float row = t * 5.0f;
        const int c = std::min(static_cast<int>(column), Worlds::kLavaColumns - 2);
        const int r = std::min(static_cast<int>(row), Worlds::kLavaRows - 2);
        const float fc = column - static_cast<float>(c);
        const float fr = row - static_cast<float>(r);
        const auto& table = Worlds::kLavaHeights[g_];
        const float low = table[r][c] + (table[r][c + 1] - table[r][c]) * fc;
        const float high = table[r + 1][c] + (table[r + 1][c + 1] - table[r + 1][c]) * fc;
        return low + (high - low) * fr;
    }

private:
    std::size_t g_;
};

struct LavaSkirt {
    std::uint8_t bit;
    Vector3 p; // bottom corners as offsets from (x0, y0, z0)
    Vector3 q;
    Vector3 n;
};

const std::array<LavaSkirt, 4> kLavaSkirts = {{
    {kLavaAtPositiveZ, Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(0, 0, 1)},
    {kLavaAtNegativeZ, Vector3(1, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, -1)},
    {kLavaAtPositiveX, Vector3(1, 0, 1), Vector3(1, 0, 0), Vector3(1, 0, 0)},
    {kLavaAtNegativeX, Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(-1, 0, 0)},
}};

void AddLavaSurface(MeshBuilder& builder, const Vector3& base, const LavaSurface& surface, const UvRect& uv,
    std::uint8_t neighbours)
{
    const bool enclosed = (neighbours & kLavaAllSides) == kLavaAllSides;
    const int columns = enclosed ? 3 : 10;
    const int rows = enclosed ? 2 : 5;
    const float w = uv.right - uv.left;
    const float hgt = uv.bottom - uv.top;
    const auto along = [](int i, int count) { return static_cast<float>(i) / static_cast<float>(count); };
    const std::uint32_t first = static_cast<std::uint32_t>(builder.Mesh().positions.size());
    for (int r = 0; r <= rows; ++r) {
        for (int k = 0; k <= columns; ++k) {
            const float s = along(k, columns);
            const float t = along(r, rows);
            const float h = surface.Height(s, t);
            const float sPlus = along(std::min(k + 1, columns), columns);
            const float sMinus = along(std::max(k - 1, 0), columns);
            const float tPlus = along(std::min(r + 1, rows), rows);
            const float tMinus = along(std::max(r - 1, 0), rows);
            const float hs = (surface.Height(sPlus, t) - surface.Height(sMinus, t)) / (sPlus - sMinus);
            const float ht = (surface.Height(s, tPlus) - surface.Height(s, tMinus)) / (tPlus - tMinus);
            const Vector3 position(base.X + s, base.Y + h, base.Z + t);
            const Vector3 normal = Vector3::Normalize(Vector3(-hs, 1.0f, -ht));
            const Vector2 texture(uv.left + std::clamp(s, 0.02f, 0.98f) * w,
                uv.top + (1.0f - 0.6f * std::clamp(h, 0.0f, 0.5f)) * hgt);
            builder.AddVertex(builder.Vertex(position, normal, texture));
        }
    }
    const auto index = [&](int r, int k) {
        return first + static_cast<std::uint32_t>(r * (columns + 1) + k);
    };
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < columns; ++k) {
            builder.AddTriangle(index(r, k), index(r, k + 1), index(r + 1, k + 1));
            builder.AddTriangle(index(r, k), index(r + 1, k + 1), index(r + 1, k));
        }
    }
}

void AddLavaQuad(MeshBuilder& builder, const std::array<Vector3, 4>& corners, const Vector3& normal,
    const std::array<Vector2, 4>& texture)
{
    std::array<std::uint32_t, 4> index{};
    for (std::size_t i = 0; i < 4; ++i) {
        index[i] = builder.AddVertex(builder.Vertex(corners[i], normal, texture[i]));
    }
    builder.AddTriangle(index[0], index[2], index[1]);
    builder.AddTriangle(index[0], index[3], index[2]);
}

} // namespace

void AppendLavaCell(MeshBuilder& builder, const Vector3& c, int frame, const UvRect& uv, std::uint8_t neighbours)
{
    const Vector3 base(c.X - 0.5f, c.Y - 0.5f, c.Z - 0.5f);
    AddLavaSurface(builder, base, LavaSurface(frame), uv, neighbours);
    const float w = uv.right - uv.left;
    const float hgt = uv.bottom - uv.top;
    const Vector3 rise(0.0f, Worlds::kLavaBorderHeight, 0.0f);
    const float nearU = uv.left + 0.02f * w;
    const float farU = uv.left + 0.98f * w;
    const float lowV = uv.top + hgt;
    const float highV = uv.top + kSkirtTopV * hgt;
    for (const LavaSkirt& skirt : kLavaSkirts) {
        if ((neighbours & skirt.bit) != 0) {
            continue;
        }
        const Vector3 p = base + skirt.p;
        const Vector3 q = base + skirt.q;
        AddLavaQuad(builder, {p, q, q + rise, p + rise}, skirt.n,
            {Vector2(nearU, lowV), Vector2(farU, lowV), Vector2(farU, highV), Vector2(nearU, highV)});
    }
    if ((neighbours & kLavaOnBlock) == 0) {
        const Vector2 middle(uv.left + 0.5f * w, uv.bottom);
        AddLavaQuad(builder,
            {base, base + Vector3(1, 0, 0), base + Vector3(1, 0, 1), base + Vector3(0, 0, 1)},
            Vector3(0.0f, -1.0f, 0.0f), {middle, middle, middle, middle});
    }
}

} // namespace OmbrixDravlin::Game
