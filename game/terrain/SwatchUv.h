#pragma once

#include "engine/UvRect.h"

namespace OmbrixDravlin::Game {

// A square of 3/64 of the tile centred at the fractions (fy down, fx across):
// its nearly uniform colour then covers a whole face.
VraEngine::Graphics::UvRect SwatchUv(const VraEngine::Graphics::UvRect& tile, float fy, float fx);

// Vertical swatch fractions used when a face gives none.
inline constexpr float kTopSwatchV = 0.08f;
inline constexpr float kSideSwatchV = 0.5f;
inline constexpr float kBottomSwatchV = 0.92f;

} // namespace OmbrixDravlin::Game
