#pragma once

#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// The 16-byte vertex of a position-colour loop, uploaded as it is.
struct WireframeColorVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const WireframeColorVertex&, const WireframeColorVertex&) = default;
};
static_assert(sizeof(WireframeColorVertex) == 16);

// The 24-byte vertex of a position-normal loop, uploaded as it is.
struct WireframeNormalVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    float nz = 0.0f;

    friend bool operator==(const WireframeNormalVertex&, const WireframeNormalVertex&) = default;
};
static_assert(sizeof(WireframeNormalVertex) == 24);

using WireframeColorLoop = std::vector<WireframeColorVertex>;
using WireframeNormalLoop = std::vector<WireframeNormalVertex>;

}  // namespace VRA::Internal::Renderers::VudoZI
