#pragma once

#include <cstddef>

namespace VRA::Internal::Renderers::VudoZI {

// The sampler parameters whose last written value the renderer keeps.
enum class SamplerShadowField : std::size_t {
    MinFilter = 0,
    MagFilter = 1,
    MaxAnisotropy = 2,
    WrapS = 3,
    WrapT = 4,
    WrapR = 5,
    MinLod = 6,
    MaxLod = 7,
    LodBias = 8,
    CompareMode = 9,
};

inline constexpr std::size_t kSamplerShadowFieldCount = 10;

}  // namespace VRA::Internal::Renderers::VudoZI
