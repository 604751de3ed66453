#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

[[nodiscard]] bool NeedsTexelConversion(int surfaceFormat) noexcept;

// Turns texelCount texels of surfaceFormat into the layout GL is given for
// that format: 16-bit colours rotated to GL's channel order, and one- and
// two-channel formats widened to RGBA with the missing channels at one
// (Alpha8 to black with its alpha). Empty for formats that go up as they are.
[[nodiscard]] std::vector<std::uint8_t> ConvertTexelsForUpload(
    int surfaceFormat, const std::uint8_t* texels, std::size_t texelCount);

}  // namespace VRA::Internal::Renderers::VudoZI
