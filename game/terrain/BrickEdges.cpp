#include "game/terrain/BrickEdges.h"

#include <algorithm>

namespace OmbrixDravlin::Game::BrickEdges {

namespace {

constexpr float kBrickEpsilon = 0.0001f;
constexpr std::array<int, kCourses + 1> kCourseRows = {0, 17, 33, 48, 64};

bool NonDegenerate(const Rect& r)
{
    return r.x1 - r.x0 > kBrickEpsilon && r.y1 - r.y0 > kBrickEpsilon;
}

} // namespace

const std::array<TileEdges, 3> kTiles = {{
    {262, {5, 0, 8, 2}, {0, 0, 0, 0}, 0b1010},
    {263, {0, 0, 0, 0}, {0, 1, 10, 3}, 0b0101},
    {283, {7, 3, 0, 5}, {5, 1, 3, 0}, 0b1111},
}};

const TileEdges* FindTile(std::uint16_t type)
{
    const auto found
        = std::find_if(kTiles.begin(), kTiles.end(), [type](const TileEdges& t) { return t.type == type; });
    return found == kTiles.end() ? nullptr : &*found;
}

float CourseTop(int course)
{
    return 1.0f - static_cast<float>(kCourseRows[static_cast<std::size_t>(course)]) / 64.0f;
}

float CourseBottom(int course)
{
    return 1.0f - static_cast<float>(kCourseRows[static_cast<std::size_t>(course + 1)]) / 64.0f;
}

Rect Shape::Footprint(int course) const
{
    const auto& in = inset[static_cast<std::size_t>(course)];
    return Rect{in[3], in[1], 1.0f - in[2], 1.0f - in[0]};
}

std::vector<Rect> Subtract(const Rect& a, const Rect& b)
{
    const float ix0 = std::max(b.x0, a.x0);
    const float ix1 = std::min(b.x1, a.x1);
    const float iy0 = std::max(b.y0, a.y0);
    const float iy1 = std::min(b.y1, a.y1);
    std::vector<Rect> pieces;
    if (ix1 - ix0 > kBrickEpsilon && iy1 - iy0 > kBrickEpsilon) {
        for (const Rect& piece : {Rect{a.x0, a.y0, ix0, a.y1}, Rect{ix1, a.y0, a.x1, a.y1},
                 Rect{ix0, a.y0, ix1, iy0}, Rect{ix0, iy1, ix1, a.y1}}) {
            if (NonDegenerate(piece)) {
                pieces.push_back(piece);
            }
        }
    } else if (NonDegenerate(a)) {
        pieces.push_back(a);
    }
    return pieces;
}

} // namespace OmbrixDravlin::Game::BrickEdges
