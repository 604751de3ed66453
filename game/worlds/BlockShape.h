#pragma once

#include <cstdint>

namespace OmbrixDravlin {

// How terrain meshing builds a block.
enum class BlockShape : std::uint8_t {
    None = 0,
    Cube = 1,
    DirectionalCube = 2, // faces take direction-dependent tiles
    Pillar = 3,          // centred box of 0.35 x 0.9 x 0.35 blocks
    Bar = 4,             // centred box of 1 x 0.3 x 0.3 blocks
    Plate = 5,           // flat plate of 0.75 x 0.9 blocks along one axis
    CrossedPlates = 6,   // crossed plates of 0.8 x 1 blocks
    Model = 7,           // drawn by the animated-block renderer, not the terrain mesh
};

} // namespace OmbrixDravlin
