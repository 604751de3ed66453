#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

// Whether the calling thread's context filters anisotropically, and how far.
struct AnisotropyLimits {
    bool supported = false;
    // GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT; 1 without the extension.
    float maximum = 1.0f;
};

// Asks the calling thread's context; callers keep the answer for that context.
[[nodiscard]] AnisotropyLimits QueryAnisotropyLimits();

// The anisotropy a sampler gets: the request for the Anisotropic filter,
// limited to the context's maximum and at least 1; 1 for every other filter.
[[nodiscard]] float SamplerAnisotropyFor(int filter, int maxAnisotropy, const AnisotropyLimits& limits) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
