#pragma once

#include "framework/math/Vector3.h"

#include <cmath>

namespace OmbrixDravlin::Game {

// Processor twins of the helpers the finishing programs share, written in the
// programs' own order so that the GPU results can be checked against them.

// The shading language's mix: x × (1 − a) + y × a.
inline float Mix(float x, float y, float a) { return x * (1.0f - a) + y * a; }

inline Microsoft::Xna::Framework::Vector3 Mix(
    const Microsoft::Xna::Framework::Vector3& x, const Microsoft::Xna::Framework::Vector3& y, float a)
{
    return {Mix(x.X, y.X, a), Mix(x.Y, y.Y, a), Mix(x.Z, y.Z, a)};
}

inline Microsoft::Xna::Framework::Vector3 Mix(const Microsoft::Xna::Framework::Vector3& x,
    const Microsoft::Xna::Framework::Vector3& y, const Microsoft::Xna::Framework::Vector3& a)
{
    return {Mix(x.X, y.X, a.X), Mix(x.Y, y.Y, a.Y), Mix(x.Z, y.Z, a.Z)};
}

inline float Luminance(const Microsoft::Xna::Framework::Vector3& c)
{
    return c.X * 0.2126f + c.Y * 0.7152f + c.Z * 0.0722f;
}

// NaN reads as 0, so that a bad input cannot reach an integer conversion.
inline float Clamp01(float value) { return !(value > 0.0f) ? 0.0f : (value > 1.0f ? 1.0f : value); }

// The HDR scene holds gamma-encoded colour.
inline Microsoft::Xna::Framework::Vector3 Linear(const Microsoft::Xna::Framework::Vector3& c)
{
    const auto channel = [](float v) { return std::pow(v < 0.0f ? 0.0f : v, 2.2f); };
    return {channel(c.X), channel(c.Y), channel(c.Z)};
}

} // namespace OmbrixDravlin::Game
