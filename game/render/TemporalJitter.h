#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector2.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// Sub-pixel offsets of the temporal anti-aliasing: the Halton (2, 3)
// sequence at positions 1 to 8, repeating every eight frames.

// Radical inverse of index in the given base (0 for index 0).
float RadicalInverse(std::uint32_t index, std::uint32_t base);

// The frame's offset in pixels, each component in (−0.5, 0.5).
Microsoft::Xna::Framework::Vector2 JitterOffset(std::int32_t frameIndex);

// The projection moved by the frame's offset on a width × height viewport;
// unchanged when the viewport has no area.
Microsoft::Xna::Framework::Matrix JitterProjection(
    const Microsoft::Xna::Framework::Matrix& projection, std::int32_t frameIndex, int width, int height);

} // namespace OmbrixDravlin::Game
