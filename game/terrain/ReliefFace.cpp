#include "game/terrain/ReliefFace.h"

#include <array>
#include <limits>
#include <vector>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::BuilderVertex;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::UvRect;

namespace {

struct ReliefFaceFrame {
    Vector3 normal;
    Vector3 right;
    Vector3 up;
};

const std::array<ReliefFaceFrame, 6> kReliefFaceFrames = {{
    {Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)},
    {Vector3(0, 0, -1), Vector3(-1, 0, 0), Vector3(0, 1, 0)},
    {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0)},
    {Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)},
    {Vector3(0, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, -1)},
    {Vector3(0, -1, 0), Vector3(1, 0, 0), Vector3(0, 0, 1)},
}};

constexpr std::uint32_t kNotAdded = std::numeric_limits<std::uint32_t>::max();

std::uint8_t CornerBits(std::uint8_t edges)
{
    const auto has = [edges](std::uint8_t a, std::uint8_t b) { return (edges & a) != 0 && (edges & b) != 0; };
    std::uint8_t corners = 0;
    corners |= has(kReliefEdgePositiveX, kReliefEdgePositiveY) ? kAirPositiveUPositiveV : 0;
    corners |= has(kReliefEdgeNegativeX, kReliefEdgePositiveY) ? kAirNegativeUPositiveV : 0;
    corners |= has(kReliefEdgePositiveX, kReliefEdgeNegativeY) ? kAirPositiveUNegativeV : 0;
    corners |= has(kReliefEdgeNegativeX, kReliefEdgeNegativeY) ? kAirNegativeUNegativeV : 0;
    return corners;
}

struct UnderlayCell {
    int column;
    int row;
    std::uint8_t needsClosed; // air bits that must all be clear
};

// Rows bottom to top, columns left to right.
const std::array<UnderlayCell, 9> kUnderlayCells = {{
    {-1, -1, kAirNegativeU | kAirNegativeV | kAirNegativeUNegativeV},
    {0, -1, kAirNegativeV},
    {1, -1, kAirPositiveU | kAirNegativeV | kAirPositiveUNegativeV},
    {-1, 0, kAirNegativeU},
    {0, 0, 0},
    {1, 0, kAirPositiveU},
    {-1, 1, kAirNegativeU | kAirPositiveV | kAirNegativeUPositiveV},
    {0, 1, kAirPositiveV},
    {1, 1, kAirPositiveU | kAirPositiveV | kAirPositiveUPositiveV},
}};

float UnderlayLow(int cell)
{
    return cell < 0 ? -1.0f : (cell == 0 ? -0.5f : 0.5f);
}

float UnderlayHigh(int cell)
{
    return cell < 0 ? -0.5f : (cell == 0 ? 0.5f : 1.0f);
}

void AddUnderlay(MeshBuilder& builder, const ReliefFaceFrame& frame, const Vector3& base, const UvRect& uv,
    std::uint8_t airSides)
{
    const float w = uv.right - uv.left;
    const float h = uv.bottom - uv.top;
    for (const UnderlayCell& cell : kUnderlayCells) {
        if ((airSides & cell.needsClosed) != 0) {
            continue;
        }
        const float x0 = UnderlayLow(cell.column);
        const float x1 = UnderlayHigh(cell.column);
        const float y0 = UnderlayLow(cell.row);
        const float y1 = UnderlayHigh(cell.row);
        const float c = static_cast<float>(cell.column);
        const float r = static_cast<float>(cell.row);
        std::array<std::uint32_t, 4> index{};
        const std::array<Vector2, 4> corners = {{{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}};
        for (std::size_t i = 0; i < 4; ++i) {
            const float x = corners[i].X;
            const float y = corners[i].Y;
            index[i] = builder.AddVertex(builder.Vertex(base + x * frame.right + y * frame.up, frame.normal,
                Vector2(uv.left + (x + 0.5f - c) * w, uv.top + (0.5f - y + r) * h)));
        }
        builder.AddTriangle(index[0], index[1], index[2]);
        builder.AddTriangle(index[0], index[2], index[3]);
    }
}

} // namespace

void AppendReliefFace(MeshBuilder& builder, const TerrainRelief& relief, const Vector3& origin, int face,
    const UvRect& uv, std::uint8_t airSides, bool underlay)
{
    const ReliefFaceFrame& frame = kReliefFaceFrames[static_cast<std::size_t>(face)];
    const Vector3 centre = origin + 0.5f * frame.normal;
    const float w = uv.right - uv.left;
    const float h = uv.bottom - uv.top;
    std::vector<std::uint32_t> remap(relief.vertices.size(), kNotAdded);
    const auto added = [&](std::uint32_t index) {
        if (remap[index] == kNotAdded) {
            const ReliefVertex& v = relief.vertices[index];
            BuilderVertex vertex;
            vertex.Position = centre + v.x * frame.right + v.y * frame.up + v.z * frame.normal;
            vertex.Normal = v.nx * frame.right + v.ny * frame.up + v.nz * frame.normal;
            vertex.TexCoord0 = Vector2(uv.left + v.u * w, uv.top + v.v * h);
            remap[index] = builder.AddVertex(vertex);
        }
        return remap[index];
    };
    for (std::size_t k = 0; k < relief.triangles.size(); ++k) {
        const std::uint8_t edges = relief.triangleEdges[k];
        if ((edges & airSides & 0x0F) != 0 || (CornerBits(edges) & airSides) != 0) {
            continue;
        }
        const auto& t = relief.triangles[k];
        const std::uint32_t second = added(t[1]);
        const std::uint32_t third = added(t[2]);
        const std::uint32_t first = added(t[0]);
        builder.AddTriangle(first, third, second);
    }
    if (underlay) {
        AddUnderlay(builder, frame, centre - (0.9f * relief.depth) * frame.normal, uv, airSides);
    }
}

Microsoft::Xna::Framework::Vector3 ReliefFaceNormal(int face)
{
    return kReliefFaceFrames[static_cast<std::size_t>(face)].normal;
}

} // namespace OmbrixDravlin::Game
