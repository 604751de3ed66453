#pragma once

#include "engine/MeshBuilder.h"
#include "engine/UvRect.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace OmbrixDravlin::Game {

// A point of a bolt polyline in the bolt's own plane, relative to the cell
// centre, with the tube radius there.
struct BoltPoint {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
};

// `count` consecutive entries starting at `first`: points of one polyline, or
// polylines of one animation frame.
struct BoltPolyline {
    int first = 0;
    int count = 0;
};

extern const std::array<BoltPoint, 285> kBoltPoints;
extern const std::array<BoltPolyline, 134> kBoltPolylines;
extern const std::array<BoltPolyline, 3> kBoltFrames;

using BoltPlacement = std::function<Microsoft::Xna::Framework::Vector3(const Microsoft::Xna::Framework::Vector3&)>;

// Six-sided tubes along each segment of the polylines in `range`; every
// vertex gets the texture point `t` and the normal `n`.
void AppendPolylineTubes(VraEngine::Graphics::MeshBuilder& builder, std::span<const BoltPoint> points,
    std::span<const BoltPolyline> polylines, const BoltPolyline& range, const Microsoft::Xna::Framework::Vector2& t,
    const Microsoft::Xna::Framework::Vector3& n, const BoltPlacement& place);

// `frame` is the block type of the shown animation frame (305 to 307, clamped);
// `angle` turns the bolt about the vertical axis, in radians.
void AppendBoltCell(VraEngine::Graphics::MeshBuilder& builder, const Microsoft::Xna::Framework::Vector3& centre,
    int frame, const VraEngine::Graphics::UvRect& uv, float angle);

// The turn of the bolt in cell (x, y, z): a whole number of degrees shared by
// the cells of one column within a band of 8 layers.
float BoltTurnRadians(int x, int y, int z);

} // namespace OmbrixDravlin::Game
