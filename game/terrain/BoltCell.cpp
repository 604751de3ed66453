#include "game/terrain/BoltCell.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace OmbrixDravlin::Game {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::UvRect;

namespace {

constexpr int kTubeSides = 6;
constexpr float kTwoPi = 6.2831855f;

const std::array<Vector2, 3> kBoltCoreTexel = {{
    Vector2(0.5547f, 0.1484f),
    Vector2(0.3672f, 0.2578f),
    Vector2(0.5703f, 0.1953f),
}};

using TubeRing = std::array<std::uint32_t, kTubeSides>;
using PlacedRing = std::array<Vector3, kTubeSides>;

PlacedRing PlaceRing(const Vector3& centre, float radius, const Vector3& side, const BoltPlacement& place)
{
    const Vector3 depth(0.0f, 0.0f, 1.0f);
    PlacedRing ring;
    for (int k = 0; k < kTubeSides; ++k) {
        const float theta = static_cast<float>(k) * kTwoPi / static_cast<float>(kTubeSides);
        const Vector3 local = centre + (depth * std::cos(theta) + side * std::sin(theta)) * radius;
        ring[static_cast<std::size_t>(k)] = place(local);
    }
    return ring;
}

TubeRing AddRing(MeshBuilder& builder, const PlacedRing& placed, const Vector3& n, const Vector2& t)
{
    TubeRing ring;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        ring[k] = builder.AddVertex(builder.Vertex(placed[k], n, t));
    }
    return ring;
}

// Keeps the front of the triangle facing away from the segment's middle.
void AddOutwardTriangle(MeshBuilder& builder, const std::array<std::uint32_t, 3>& index,
    const std::array<Vector3, 3>& corner, const Vector3& middle)
{
    const Vector3 normal = Vector3::Cross(corner[2] - corner[0], corner[1] - corner[0]);
    const Vector3 centroid = (corner[0] + corner[1] + corner[2]) / 3.0f;
    if (Vector3::Dot(normal, centroid - middle) > 0.0f) {
        builder.AddTriangle(index[0], index[1], index[2]);
    } else {
        builder.AddTriangle(index[0], index[2], index[1]);
    }
}

void AppendTubeSegment(MeshBuilder& builder, const BoltPoint& from, const BoltPoint& to, const Vector2& t,
    const Vector3& n, const BoltPlacement& place)
{
    const Vector3 a(from.x, from.y, 0.0f);
    const Vector3 b(to.x, to.y, 0.0f);
    if ((b - a).Length() < 0.00001f) {
        return;
    }
    const Vector3 d = Vector3::Normalize(b - a);
    const Vector3 s = Vector3::Normalize(Vector3::Cross(d, Vector3(0.0f, 0.0f, 1.0f)));
    const PlacedRing placedA = PlaceRing(a, from.radius, s, place);
    const PlacedRing placedB = PlaceRing(b, to.radius, s, place);
    const TubeRing ringA = AddRing(builder, placedA, n, t);
    const TubeRing ringB = AddRing(builder, placedB, n, t);
    const Vector3 middle = place((a + b) * 0.5f);
    for (std::size_t k = 0; k < kTubeSides; ++k) {
        const std::size_t next = (k + 1) % kTubeSides;
        AddOutwardTriangle(builder, {ringA[k], ringB[next], ringA[next]}, {placedA[k], placedB[next], placedA[next]},
            middle);
        AddOutwardTriangle(builder, {ringA[k], ringB[k], ringB[next]}, {placedA[k], placedB[k], placedB[next]},
            middle);
    }
}

} // namespace

const std::array<BoltPolyline, 3> kBoltFrames = {{{0, 33}, {33, 62}, {95, 39}}};

void AppendPolylineTubes(MeshBuilder& builder, std::span<const BoltPoint> points,
    std::span<const BoltPolyline> polylines, const BoltPolyline& range, const Vector2& t, const Vector3& n,
    const BoltPlacement& place)
{
    for (int i = range.first; i < range.first + range.count; ++i) {
        const BoltPolyline& line = polylines[static_cast<std::size_t>(i)];
        for (int j = line.first; j + 1 < line.first + line.count; ++j) {
            AppendTubeSegment(builder, points[static_cast<std::size_t>(j)], points[static_cast<std::size_t>(j + 1)],
                t, n, place);
        }
    }
}

void AppendBoltCell(MeshBuilder& builder, const Vector3& c, int frame, const UvRect& uv, float angle)
{
    const std::size_t f = static_cast<std::size_t>(std::clamp(frame - 305, 0, 2));
    const Vector2 corner(uv.left, uv.top);
    const Vector2 t = corner + (Vector2(uv.right, uv.bottom) - corner) * kBoltCoreTexel[f];
    const Vector3 n = Vector3::Normalize(Vector3(-0.3f, 1.0f, 0.45f));
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const BoltPlacement place = [&](const Vector3& q) {
        return Vector3(c.X + q.X * cosine + q.Z * sine, c.Y + q.Y, c.Z - q.X * sine + q.Z * cosine);
    };
    AppendPolylineTubes(builder, kBoltPoints, kBoltPolylines, kBoltFrames[f], t, n, place);
}

float BoltTurnRadians(int x, int y, int z)
{
    const std::uint32_t hash = (static_cast<std::uint32_t>(x) * 73856093u)
        ^ (static_cast<std::uint32_t>(z) * 19349663u) ^ (static_cast<std::uint32_t>(y / 8) * 83492791u);
    return static_cast<float>(hash % 360u) * 0.0174533f;
}

} // namespace OmbrixDravlin::Game
