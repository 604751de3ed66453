#include "game/terrain/RaggedBrick.h"

#include "game/worlds/WorldCells.h"

#include <vector>

namespace OmbrixDravlin::Game {

using BrickEdges::Rect;
using BrickEdges::Shape;
using Microsoft::Xna::Framework::Vector3;
using VraEngine::Graphics::BoxFaceStyle;
using VraEngine::Graphics::BoxFaceStyles;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::UvRect;

namespace {

constexpr std::array<int, 4> kBrickSideDx = {0, 0, 1, -1};
constexpr std::array<int, 4> kBrickSideDz = {1, -1, 0, 0};
constexpr float kBrickEdgeEpsilon = 0.0001f;
constexpr Rect kWholeCell{0.0f, 0.0f, 1.0f, 1.0f};

bool EmptyInside(const Worlds::World& world, int x, int y, int z)
{
    return WorldCells::InsideWorld(world, x, y, z) && WorldCells::ValueAt(world, x, y, z) == 0;
}

bool FilledInside(const Worlds::World& world, int x, int y, int z)
{
    return WorldCells::InsideWorld(world, x, y, z) && WorldCells::ValueAt(world, x, y, z) != 0;
}

bool SideCanBeRagged(const Worlds::World& world, int x, int y, int z, int side, bool needsOppositeFilled)
{
    const auto at = [&](int j, auto test) {
        const std::size_t s = static_cast<std::size_t>(j);
        return test(world, x + kBrickSideDx[s], y, z + kBrickSideDz[s]);
    };
    if (!at(side, EmptyInside)) {
        return false;
    }
    const int across = side < 2 ? 2 : 0;
    if (!at(across, EmptyInside) && !at(across + 1, EmptyInside)) {
        return false;
    }
    return !needsOppositeFilled || at(side ^ 1, FilledInside);
}

// Lays one face of the box lo..hi (cell-local) so that it shows the part of
// the tile at its place in the cell.
class BrickFaceWriter {
public:
    BrickFaceWriter(MeshBuilder& builder, const Vector3& centre, const Shape& shape, const RaggedBrickTiles& tiles)
        : builder_(builder), base_(centre - Vector3(0.5f, 0.5f, 0.5f)), shape_(shape), tiles_(tiles)
    {
    }

    void Add(int face, const Vector3& lo, const Vector3& hi) { Add(face, lo, hi, TileFor(face)); }

    void AddBacking(int face, const Vector3& lo, const Vector3& hi) { Add(face, lo, hi, tiles_.backing); }

    void AddLevel(int face, float height, const std::vector<Rect>& pieces)
    {
        for (const Rect& p : pieces) {
            Add(face, Vector3(p.x0, height, p.y0), Vector3(p.x1, height, p.y1));
        }
    }

private:
    const UvRect& TileFor(int face) const
    {
        switch (face) {
        case 4:
            return tiles_.top;
        case 5:
            return tiles_.bottom;
        case 0:
        case 1:
            return (shape_.sides & 0b1100) != 0 ? tiles_.own : tiles_.backing;
        default:
            return (shape_.sides & 0b0011) != 0 ? tiles_.own : tiles_.backing;
        }
    }

    static UvRect Place(int face, const Vector3& lo, const Vector3& hi, const UvRect& r)
    {
        const float w = r.right - r.left;
        const float h = r.bottom - r.top;
        const float sideTop = r.top + (1.0f - hi.Y) * h;
        const float sideBottom = r.top + (1.0f - lo.Y) * h;
        switch (face) {
        case 0:
            return UvRect{r.left + lo.X * w, sideTop, r.left + hi.X * w, sideBottom};
        case 1:
            return UvRect{r.left + hi.X * w, sideTop, r.left + lo.X * w, sideBottom};
        case 2:
            return UvRect{r.left + hi.Z * w, sideTop, r.left + lo.Z * w, sideBottom};
        case 3:
            return UvRect{r.left + lo.Z * w, sideTop, r.left + hi.Z * w, sideBottom};
        case 4:
            return UvRect{r.left + lo.X * w, r.top + lo.Z * h, r.left + hi.X * w, r.top + hi.Z * h};
        default:
            return UvRect{r.left + lo.X * w, r.top + (1.0f - hi.Z) * h, r.left + hi.X * w, r.top + (1.0f - lo.Z) * h};
        }
    }

    void Add(int face, const Vector3& lo, const Vector3& hi, const UvRect& tile)
    {
        BoxFaceStyles styles{};
        styles[static_cast<std::size_t>(face)] = BoxFaceStyle{true, Place(face, lo, hi, tile)};
        builder_.AddBox(base_ + lo, base_ + hi, styles);
    }

    MeshBuilder& builder_;
    Vector3 base_;
    const Shape& shape_;
    const RaggedBrickTiles& tiles_;
};

// Backing where a course leaves part of a side open against a solid neighbour.
void AddSideBacking(BrickFaceWriter& writer, int side, const Rect& r, float yb, float yt)
{
    const float n = (side == 0 || side == 2) ? 1.0f : 0.0f;
    const bool alongX = side < 2;
    const float low = alongX ? r.x0 : r.y0;
    const float high = alongX ? r.x1 : r.y1;
    std::vector<std::array<float, 2>> open;
    if (low > kBrickEdgeEpsilon) {
        open.push_back({0.0f, low});
    }
    if (high < 1.0f - kBrickEdgeEpsilon) {
        open.push_back({high, 1.0f});
    }
    for (const auto& [s0, s1] : open) {
        if (alongX) {
            writer.AddBacking(side ^ 1, Vector3(s0, yb, n), Vector3(s1, yt, n));
        } else {
            writer.AddBacking(side ^ 1, Vector3(n, yb, s0), Vector3(n, yt, s1));
        }
    }
}

} // namespace

BrickEdges::Shape BrickShapeAt(const Worlds::World& world, int x, int y, int z)
{
    Shape shape;
    if (!WorldCells::InsideWorld(world, x, y, z)) {
        return shape;
    }
    const std::uint16_t type = WorldCells::TypeAt(world, x, y, z);
    const BrickEdges::TileEdges* tile = BrickEdges::FindTile(type);
    if (tile == nullptr) {
        return shape;
    }
    const bool oneSided = type != 283;
    for (int side = 0; side < 4; ++side) {
        if ((tile->sidesConsidered & (1 << side)) == 0 || !SideCanBeRagged(world, x, y, z, side, oneSided)) {
            continue;
        }
        const auto& depths = (side & 1) != 0 ? tile->oddSides : tile->evenSides;
        bool anyDepth = false;
        for (int k = 0; k < BrickEdges::kCourses; ++k) {
            const int depth = depths[static_cast<std::size_t>(k)];
            shape.inset[static_cast<std::size_t>(k)][static_cast<std::size_t>(side)] =
                static_cast<float>(depth) / 64.0f;
            anyDepth = anyDepth || depth > 0;
        }
        if (!oneSided || anyDepth) {
            shape.sides = static_cast<std::uint8_t>(shape.sides | (1 << side));
        }
    }
    shape.active = shape.sides != 0;
    return shape;
}

void AppendRaggedBrick(MeshBuilder& builder, const Vector3& centre, const Shape& shape, const RaggedBrickTiles& tiles,
    const std::array<BrickNeighbour, 6>& neighbours, const Shape& shapeAbove, const Shape& shapeBelow)
{
    BrickFaceWriter writer(builder, centre, shape, tiles);
    for (int k = 0; k < BrickEdges::kCourses; ++k) {
        const Rect r = shape.Footprint(k);
        const float yt = BrickEdges::CourseTop(k);
        const float yb = BrickEdges::CourseBottom(k);
        for (int side = 0; side < 4; ++side) {
            const float inset = shape.inset[static_cast<std::size_t>(k)][static_cast<std::size_t>(side)];
            if (inset <= kBrickEdgeEpsilon && neighbours[static_cast<std::size_t>(side)] == BrickNeighbour::Solid) {
                AddSideBacking(writer, side, r, yb, yt);
            } else {
                writer.Add(side, Vector3(r.x0, yb, r.y0), Vector3(r.x1, yt, r.y1));
            }
        }
        if (k == 0) {
            switch (neighbours[4]) {
            case BrickNeighbour::Open:
                writer.Add(4, Vector3(r.x0, 1.0f, r.y0), Vector3(r.x1, 1.0f, r.y1));
                break;
            case BrickNeighbour::Solid:
                writer.AddLevel(5, 1.0f, BrickEdges::Subtract(kWholeCell, r));
                break;
            case BrickNeighbour::Ragged:
                writer.AddLevel(4, 1.0f, BrickEdges::Subtract(r, shapeAbove.Footprint(3)));
                break;
            }
        } else {
            writer.AddLevel(4, yt, BrickEdges::Subtract(r, shape.Footprint(k - 1)));
        }
        if (k < 3) {
            writer.AddLevel(5, yb, BrickEdges::Subtract(r, shape.Footprint(k + 1)));
        }
    }
    const Rect bottom = shape.Footprint(3);
    switch (neighbours[5]) {
    case BrickNeighbour::Open:
        writer.Add(5, Vector3(bottom.x0, 0.0f, bottom.y0), Vector3(bottom.x1, 0.0f, bottom.y1));
        break;
    case BrickNeighbour::Solid:
        writer.AddLevel(4, 0.0f, BrickEdges::Subtract(kWholeCell, bottom));
        break;
    case BrickNeighbour::Ragged:
        writer.AddLevel(5, 0.0f, BrickEdges::Subtract(bottom, shapeBelow.Footprint(0)));
        break;
    }
}

} // namespace OmbrixDravlin::Game
