#pragma once

#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"

namespace OmbrixDravlin::Game {

// Processor twins of the tonemapping program's steps.

// The fitted ACES curve, clamped to [0, 1] (its white level is 0.79).
Microsoft::Xna::Framework::Vector3 Aces(const Microsoft::Xna::Framework::Vector3& hdr);

// Exposed linear colour plus the glow weighted by its strength.
Microsoft::Xna::Framework::Vector3 ExposedHdr(const Microsoft::Xna::Framework::Vector3& linearColor, float exposure,
    const Microsoft::Xna::Framework::Vector3& glow, float glowStrength);

// HDR colour to gamma-encoded display colour, before the grade.
Microsoft::Xna::Framework::Vector3 TonemapToDisplay(const Microsoft::Xna::Framework::Vector3& hdr);

// The tonemapping's debug view from the variable's text: its leading
// decimal integer, 0 when unset (null) or not a number.
int UltraDebugView(const char* value);

// The vignette's factor at a screen position 0 to 1 (0.825 in the corners).
float VignetteFactor(const Microsoft::Xna::Framework::Vector2& texCoord);

} // namespace OmbrixDravlin::Game
