#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector4.h"

namespace VRA::Internal::Graphics {

// The object-space fog plane of the stock effects: dot((x, y, z, 1), plane)
// is 0 at FogStart and 1 at FogEnd along the view direction. Equal start and
// end fog everything; disabled fog gives the zero plane.
Microsoft::Xna::Framework::Vector4 StockFogVector(bool enabled, float fogStart, float fogEnd,
                                                  const Microsoft::Xna::Framework::Matrix& worldView) noexcept;

}  // namespace VRA::Internal::Graphics
