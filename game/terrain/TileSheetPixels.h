#pragma once

#include <cstdint>
#include <vector>

// RGBA pictures, 4 bytes per pixel, rows top to bottom.
namespace OmbrixDravlin::Game {

// The padded tile sheet made from the plain sheet drawn at `scale`: each tile
// framed by 16 pixels of its own repeated edge, so that filtering and mipmaps
// never mix neighbouring tiles. Cells the source is too small for stay
// transparent black. Throws std::invalid_argument when `pixels` is non-empty
// but shorter than width * height * 4, std::length_error for a scale whose
// sheet could not be addressed.
std::vector<std::uint8_t> BuildPaddedSheet(
    const std::vector<std::uint8_t>& pixels, int width, int height, int scale);

// The half-size picture, each pixel the rounded mean of a 2 x 2 block (edge
// pixels repeat on odd sizes). Throws std::invalid_argument for an empty size
// or too few bytes.
std::vector<std::uint8_t> DownsampleHalf(const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace OmbrixDravlin::Game
