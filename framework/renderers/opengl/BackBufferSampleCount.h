#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// The sample count the back buffer gets for a requested count: 1, 2 or 4,
// never above the context's GL_MAX_SAMPLES when that is known (above 0).
[[nodiscard]] int BackBufferSampleCount(int requested, int maxSamples) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
