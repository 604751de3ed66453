#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The ragged edges of the brick wall tiles (types 262, 263 and 283): four
// courses per block, each cut back from its open sides by its own depth.
namespace OmbrixDravlin::Game::BrickEdges {

// Minimum and maximum corners; course footprints run X then Z, 0..1 across the cell.
struct Rect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int kCourses = 4;

// Sides 0..3 are +Z, -Z, +X, -X.
struct Shape {
    bool active = false;
    std::uint8_t sides = 0; // bit j: side j is ragged
    std::array<std::array<float, 4>, kCourses> inset{}; // [course][side], block units

    // x from the -X inset to 1 minus the +X inset, z likewise.
    Rect Footprint(int course) const;
};

// Insets of one ragged type in 1/64 of a block, courses 0..3 from the top.
struct TileEdges {
    std::uint16_t type;
    std::array<int, kCourses> oddSides;  // -Z and -X
    std::array<int, kCourses> evenSides; // +Z and +X
    std::uint8_t sidesConsidered;
};

extern const std::array<TileEdges, 3> kTiles;

// Null for a type without ragged edges.
const TileEdges* FindTile(std::uint16_t type);

// Course k spans heights CourseBottom(k)..CourseTop(k) of the cell.
float CourseTop(int course);
float CourseBottom(int course);

// The part of `a` that `b` does not cover, as up to four strips; slivers
// thinner than 0.0001 are dropped.
std::vector<Rect> Subtract(const Rect& a, const Rect& b);

} // namespace OmbrixDravlin::Game::BrickEdges
