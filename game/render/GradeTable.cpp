#include "game/render/GradeTable.h"

#include "game/render/UltraShaderMath.h"

#include <cmath>
#include <stdexcept>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Vector3;

// A fifth of the way from identity to smoothstep.
float GradeContrast(float x) { return x + 0.2f * (x * x * (3.0f - 2.0f * x) - x); }

Vector3 DivideEach(const Vector3& v, float divisor) { return {v.X / divisor, v.Y / divisor, v.Z / divisor}; }

Vector3 GradeSkyTint(const Vector3& fog)
{
    const Vector3 white(1.0f, 1.0f, 1.0f);
    Vector3 tint = white;
    const float fogLuminance = Luminance(fog);
    // A dark sky has no hue worth following; a non-finite one none to trust.
    const bool finite = std::isfinite(fog.X) && std::isfinite(fog.Y) && std::isfinite(fog.Z);
    if (finite && fogLuminance > 0.05f) {
        tint = Mix(white, DivideEach(fog, fogLuminance), 0.35f);
        tint = DivideEach(tint, Luminance(tint));
    }
    return Mix(white, tint, 0.06f);
}

std::uint8_t GradeByte(float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255.0f)); }

Vector3 GradeLatticeColor(int red, int green, int blue, const Vector3& skyTint)
{
    const Vector3 white(1.0f, 1.0f, 1.0f);
    Vector3 c(GradeContrast(static_cast<float>(red) / 31.0f), GradeContrast(static_cast<float>(green) / 31.0f),
        GradeContrast(static_cast<float>(blue) / 31.0f));
    const float lightness = Luminance(c);
    const float dark = 1.0f - lightness;
    const Vector3 shadows = Mix(white, Vector3(0.94f, 0.99f, 1.07f), dark * dark * 0.3f);
    const Vector3 highlights = Mix(white, Vector3(1.05f, 1.0f, 0.93f), lightness * lightness * 0.2f);
    c = {c.X * shadows.X * highlights.X * skyTint.X, c.Y * shadows.Y * highlights.Y * skyTint.Y,
        c.Z * shadows.Z * highlights.Z * skyTint.Z};
    const float grey = Luminance(c);
    return Mix(Vector3(grey, grey, grey), c, 1.06f);
}

} // namespace

std::size_t GradeTableOffset(int red, int green, int blue)
{
    const auto outside = [](int index) { return index < 0 || index >= kGradeTableSide; };
    if (outside(red) || outside(green) || outside(blue)) {
        throw std::out_of_range("GradeTableOffset: lattice index out of range");
    }
    const std::size_t column = std::size_t(blue) * kGradeTableSide + std::size_t(red);
    return (std::size_t(green) * kGradeTableWidth + column) * 4;
}

std::vector<std::uint8_t> BuildGradeTable(const Vector3& fogColor)
{
    std::vector<std::uint8_t> table(kGradeTableBytes, 0);
    const Vector3 skyTint = GradeSkyTint(fogColor);
    for (int blue = 0; blue < kGradeTableSide; ++blue) {
        for (int green = 0; green < kGradeTableSide; ++green) {
            for (int red = 0; red < kGradeTableSide; ++red) {
                const Vector3 c = GradeLatticeColor(red, green, blue, skyTint);
                const std::size_t at = GradeTableOffset(red, green, blue);
                table[at] = GradeByte(c.X);
                table[at + 1] = GradeByte(c.Y);
                table[at + 2] = GradeByte(c.Z);
                table[at + 3] = 255;
            }
        }
    }
    return table;
}

} // namespace OmbrixDravlin::Game
