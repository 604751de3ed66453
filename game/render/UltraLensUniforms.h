#pragma once

#include "framework/math/Vector2.h"
#include "framework/math/Vector4.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// Values the lens pass takes from the processor each frame.

// (shutter, on): a 1/120 s exposure as a share of the frame time, at most
// half a frame; off on the first lens frame and on a camera cut.
Microsoft::Xna::Framework::Vector2 LensMotion(
    bool haveLastTime, std::int64_t lastTimeNanoseconds, std::int64_t nowNanoseconds, bool cameraCut);

// (focus distance, sharp range beyond it, largest blur radius in pixels, on):
// the radius is 5 pixels at 1080 lines.
Microsoft::Xna::Framework::Vector4 LensFocus(float focusDistance, int height);

} // namespace OmbrixDravlin::Game
