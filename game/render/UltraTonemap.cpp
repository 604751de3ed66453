#include "game/render/UltraTonemap.h"

#include "game/render/UltraShaderMath.h"

#include <cmath>
#include <cstdlib>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;

// Rows of the fit's input and output matrices.
Vector3 AcesRows(const Vector3& v, const Vector3& row0, const Vector3& row1, const Vector3& row2)
{
    const auto dot = [&v](const Vector3& row) { return row.X * v.X + row.Y * v.Y + row.Z * v.Z; };
    return {dot(row0), dot(row1), dot(row2)};
}

float AcesRational(float v)
{
    return (v * (v + 0.0245786f) - 0.000090537f) / (v * (0.983729f * v + 0.4329510f) + 0.238081f);
}

} // namespace

Vector3 Aces(const Vector3& hdr)
{
    Vector3 v = AcesRows(hdr, {0.59719f, 0.35458f, 0.04823f}, {0.07600f, 0.90834f, 0.01566f},
        {0.02840f, 0.13383f, 0.83777f});
    v = {AcesRational(v.X), AcesRational(v.Y), AcesRational(v.Z)};
    v = AcesRows(v, {1.60475f, -0.53108f, -0.07367f}, {-0.10208f, 1.10813f, -0.00605f},
        {-0.00327f, -0.07276f, 1.07602f});
    return {Clamp01(v.X), Clamp01(v.Y), Clamp01(v.Z)};
}

Vector3 ExposedHdr(const Vector3& linearColor, float exposure, const Vector3& glow, float glowStrength)
{
    return {linearColor.X * exposure + glow.X * glowStrength, linearColor.Y * exposure + glow.Y * glowStrength,
        linearColor.Z * exposure + glow.Z * glowStrength};
}

Vector3 TonemapToDisplay(const Vector3& hdr)
{
    const Vector3 curve = Aces(hdr);
    const auto encode = [](float v) {
        const float white = v / 0.79f;
        return std::pow(white < 1.0f ? white : 1.0f, 1.0f / 2.2f);
    };
    return {encode(curve.X), encode(curve.Y), encode(curve.Z)};
}

float VignetteFactor(const Vector2& texCoord)
{
    const float dx = texCoord.X - 0.5f;
    const float dy = texCoord.Y - 0.5f;
    return 1.0f - (dx * dx + dy * dy) * 0.35f;
}

int UltraDebugView(const char* value)
{
    if (value == nullptr) {
        return 0;
    }
    const long view = std::strtol(value, nullptr, 10);
    return view < 0 || view > 9 ? 0 : static_cast<int>(view);
}

} // namespace OmbrixDravlin::Game
