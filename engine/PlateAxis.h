#pragma once

#include <cstdint>

namespace VraEngine::Graphics {

// Z: spans X and Y, faces ±Z. X: spans Z and Y, faces ±X. Y: spans X and Z, faces ±Y.
enum class PlateAxis : std::uint8_t {
    Z = 0,
    X = 1,
    Y = 2,
};

}  // namespace VraEngine::Graphics
