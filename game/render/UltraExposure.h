#pragma once

namespace OmbrixDravlin::Game {

// Processor twins of the exposure and glow programs' formulas.

// Floor of the luminance before its logarithm is taken: black reads as this.
inline constexpr float kExposureLuminanceFloor = 0.0001f;
// Share of the remaining way the exposure moves per frame.
inline constexpr float kExposureAdaptRate = 0.04f;

// The exposure a scene of this geometric mean luminance settles on.
float ExposureTarget(float meanLuminance);

// One frame of adaptation; a rate of 1 or more takes the target at once.
float AdaptExposure(float previous, float target, float rate);

// Share of an exposed colour of luminance l that the glow's soft-knee
// threshold at white lets through.
float BrightPassShare(float luminance);

} // namespace OmbrixDravlin::Game
