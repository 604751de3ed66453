#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The stock programs' light and shadow arithmetic redone in doubles on the
// CPU, written from the shading formulas and not from the shader text, so
// that read-back pixels can be held to it.
namespace VraTest::ShadingReference {

using Vec3 = std::array<double, 3>;

inline double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

inline Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

inline Vec3 Scaled(const Vec3& v, double s)
{
    return {v[0] * s, v[1] * s, v[2] * s};
}

inline Vec3 Normalized(const Vec3& v)
{
    return Scaled(v, 1.0 / std::sqrt(Dot(v, v)));
}

// The world position that a full-target quad at z = 0, drawn with identity
// matrices, has at the centre of a pixel (row counted from the top). The
// renderer moves geometry by `centreScale` of a pixel to the right and down
// (the XNA pixel-centre convention).
inline Vec3 WorldAtPixel(int x, int row, int size, double centreScale)
{
    const double halfPixel = 1.0 / size;
    const double ndcX = (x + 0.5) * 2.0 / size - 1.0;
    const double ndcY = (size - 1 - row + 0.5) * 2.0 / size - 1.0;
    return {ndcX - centreScale * halfPixel, ndcY + centreScale * halfPixel, 0.0};
}

struct PunctualLight {
    int kind = 1; // 1 point, 2 spot
    Vec3 position{};
    Vec3 direction{0, 0, -1};
    Vec3 diffuse{1, 1, 1};
    double range = 10;
    double cosInner = 1;
    double cosOuter = 1;
};

// What reaches a point from the light before its own shadow; `nearEdge` is
// set where the spot cone switches within a hair, so a pixel there may go
// either way.
struct PunctualArrival {
    Vec3 colour{};
    Vec3 toLight{};
    double distance = 0;
    bool nearEdge = false;
};

inline PunctualArrival ArrivingLight(const PunctualLight& light, const Vec3& world, const Vec3& normal)
{
    PunctualArrival arrival;
    const Vec3 offset = Minus(light.position, world);
    arrival.distance = std::sqrt(Dot(offset, offset));
    if (arrival.distance > light.range || arrival.distance < 1e-5) {
        return arrival;
    }
    arrival.toLight = Scaled(offset, 1.0 / arrival.distance);
    const double t = arrival.distance / light.range;
    const double window = std::clamp(1.0 - t * t * t * t, 0.0, 1.0);
    double attenuation = window * window / (1.0 + arrival.distance * arrival.distance);
    if (light.kind == 2) {
        const double cosAngle = Dot(Normalized(light.direction), Scaled(arrival.toLight, -1.0));
        const double width = std::max(light.cosInner - light.cosOuter, 1e-4);
        const double cone = std::clamp((cosAngle - light.cosOuter) / width, 0.0, 1.0);
        attenuation *= cone * cone;
        arrival.nearEdge = width < 1e-3 && std::abs(cosAngle - light.cosOuter) < 1e-3;
    }
    arrival.colour = Scaled(light.diffuse, std::max(Dot(normal, arrival.toLight), 0.0) * attenuation);
    return arrival;
}

// A map of red bytes, row 0 at v = 0, sampled without filtering.
struct RedMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> red;

    [[nodiscard]] double At(double u, double v) const
    {
        const int x = std::clamp(static_cast<int>(std::floor(u * width)), 0, width - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v * height)), 0, height - 1);
        return red[static_cast<std::size_t>(y * width + x)] / 255.0;
    }

    // Each texel as RGBA bytes, for upload.
    [[nodiscard]] std::vector<std::uint8_t> Rgba() const
    {
        std::vector<std::uint8_t> texels;
        for (const std::uint8_t r : red) {
            texels.insert(texels.end(), {r, 0, 0, 255});
        }
        return texels;
    }
};

// The filtered shadow tap: the share of the (2r + 1)² taps around uv, each
// held inside [lo, hi], whose stored depth is not nearer than uv.z − bias.
inline double ShadowTap(const RedMap& map, const Vec3& uv, std::array<double, 2> lo, std::array<double, 2> hi,
    int radius, double bias)
{
    if (uv[2] > 1.0) {
        return 1.0;
    }
    int lit = 0;
    int taps = 0;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const double u = std::clamp(uv[0] + x / static_cast<double>(map.width), lo[0], hi[0]);
            const double v = std::clamp(uv[1] + y / static_cast<double>(map.height), lo[1], hi[1]);
            lit += uv[2] - bias <= map.At(u, v) ? 1 : 0;
            ++taps;
        }
    }
    return static_cast<double>(lit) / std::max(taps, 1);
}

// Linear colour in [0, 1] per channel, or nothing for a pixel that may go either way.
using PixelReference = std::function<std::optional<Vec3>(int x, int row)>;

// Empty when every pixel is within `tolerance` steps of the reference in R, G
// and B; otherwise the pixels that are not, the first few of them named.
inline std::string DescribeMismatches(
    const std::vector<std::uint8_t>& rgba, int size, const PixelReference& reference, int tolerance)
{
    std::ostringstream text;
    int mismatches = 0;
    for (int row = 0; row < size; ++row) {
        for (int x = 0; x < size; ++x) {
            const std::optional<Vec3> expected = reference(x, row);
            if (!expected) {
                continue;
            }
            const auto at = static_cast<std::size_t>((row * size + x) * 4);
            for (std::size_t c = 0; c < 3; ++c) {
                const long want = std::lround(std::clamp((*expected)[c], 0.0, 1.0) * 255.0);
                if (std::abs(static_cast<long>(rgba[at + c]) - want) > tolerance) {
                    if (++mismatches <= 4) {
                        text << " (" << x << ", " << row << ") channel " << c << ": " << int(rgba[at + c])
                             << " for " << want << ";";
                    }
                    break;
                }
            }
        }
    }
    if (mismatches == 0) {
        return {};
    }
    return std::to_string(mismatches) + " pixels off:" + text.str();
}

}  // namespace VraTest::ShadingReference
