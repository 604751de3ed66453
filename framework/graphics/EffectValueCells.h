#pragma once

#include "framework/math/Matrix.h"

#include <array>

namespace VRA::Internal::Graphics {

// A float stored into an int cell: truncated toward zero, with NaN and
// out-of-range values becoming the int minimum.
int EffectFloatToIntCell(float value) noexcept;

// A matrix's elements in row order (M11, M12, ... M44) and back.
std::array<float, 16> MatrixElementsInRowOrder(const Microsoft::Xna::Framework::Matrix& matrix) noexcept;
Microsoft::Xna::Framework::Matrix MatrixFromRowOrder(const std::array<float, 16>& elements) noexcept;

}  // namespace VRA::Internal::Graphics
