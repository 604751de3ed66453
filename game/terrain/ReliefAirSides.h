#pragma once

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// Bits of a relief face's air mask: the edges and corners of the face that
// border open air, where the relief must not continue.
inline constexpr std::uint8_t kAirPositiveU = 0x01;
inline constexpr std::uint8_t kAirNegativeU = 0x02;
inline constexpr std::uint8_t kAirPositiveV = 0x04;
inline constexpr std::uint8_t kAirNegativeV = 0x08;
inline constexpr std::uint8_t kAirPositiveUPositiveV = 0x10;
inline constexpr std::uint8_t kAirNegativeUPositiveV = 0x20;
inline constexpr std::uint8_t kAirPositiveUNegativeV = 0x40;
inline constexpr std::uint8_t kAirNegativeUNegativeV = 0x80;

// In-plane axes (U, V) of each face's relief frame, as cell offsets.
struct ReliefFaceAxes {
    std::array<int, 3> u;
    std::array<int, 3> v;
};

inline constexpr std::array<ReliefFaceAxes, 6> kReliefFaceAxes = {{
    {{1, 0, 0}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}},
    {{0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}},
    {{1, 0, 0}, {0, 0, 1}},
}};

// The air mask of a relief face (kAir* bits): the neighbours of the block
// itself, in the plane of the face, that are not solid. `solidAt` takes a
// cell offset {dx, dy, dz}.
template <typename SolidAt>
std::uint8_t ReliefAirSides(int face, const SolidAt& solidAt)
{
    const ReliefFaceAxes& axes = kReliefFaceAxes[static_cast<std::size_t>(face)];
    const auto open = [&](int su, int sv) {
        const std::array<int, 3> d = {su * axes.u[0] + sv * axes.v[0], su * axes.u[1] + sv * axes.v[1],
            su * axes.u[2] + sv * axes.v[2]};
        return !solidAt(d);
    };
    constexpr std::array<std::array<int, 2>, 8> kSteps = {{
        {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1},
    }};
    // In the order of the kAir* bits.
    std::uint8_t mask = 0;
    for (std::size_t bit = 0; bit < kSteps.size(); ++bit) {
        if (open(kSteps[bit][0], kSteps[bit][1])) {
            mask = static_cast<std::uint8_t>(mask | (1u << bit));
        }
    }
    return mask;
}

} // namespace OmbrixDravlin::Game
