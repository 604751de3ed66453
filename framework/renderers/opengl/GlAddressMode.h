#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// XNA TextureAddressMode to GL wrap mode: Clamp (1) clamps to the edge,
// Mirror (2) mirrors, anything else repeats.
[[nodiscard]] int ToGlAddressMode(int addressMode) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
