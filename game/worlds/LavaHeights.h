#pragma once

namespace OmbrixDravlin::Worlds {

// Height of the lava surface above the bottom of its cell: 5 animation frames
// of 6 rows (along +z) by 11 columns (along +x). Every border entry is the
// same in all frames so that neighbouring lava cells meet.
inline constexpr int kLavaFrames = 5;
inline constexpr int kLavaRows = 6;
inline constexpr int kLavaColumns = 11;
inline constexpr float kLavaBorderHeight = 0.2526f;

extern const float kLavaHeights[kLavaFrames][kLavaRows][kLavaColumns];

}  // namespace OmbrixDravlin::Worlds
