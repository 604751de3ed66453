#pragma once

#include "engine/UvRect.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// Finds a block type's tile on the terrain tile sheet: 20 columns by 22 rows
// of 64-pixel tiles, either as drawn (65-pixel grid) or padded at load time.
class TileAtlas {
public:
    static constexpr int Plain = 0;
    static constexpr int Padded = 1;
    static constexpr int Columns = 20;
    static constexpr int Rows = 22;
    static constexpr int TilePixels = 64;

    // (0, 0, 0, 0) for a type that has no sheet tile.
    VraEngine::Graphics::UvRect GetTileUv(int type) const;
    // The rectangle of a tile number (column = tile mod 20, row = tile div 20).
    VraEngine::Graphics::UvRect TileNumberUv(int tile) const;

    std::int32_t sheetLayout = Plain; // any value but Padded means Plain
    std::int32_t scale = 1;           // padded tiles are 64 * max(scale, 1) pixels
};

} // namespace OmbrixDravlin::Game
