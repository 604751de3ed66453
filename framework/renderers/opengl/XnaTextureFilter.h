#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// The GL minification and magnification filters of an XNA TextureFilter
// ordinal; ordinals outside 0 to 8 filter as Linear.
struct GlTextureFilters {
    int minFilter = 0;
    int magFilter = 0;
};

inline constexpr int kAnisotropicTextureFilter = 2;

[[nodiscard]] GlTextureFilters ToGlTextureFilters(int filter) noexcept;
// "Linear", "Point", ... or "<out-of-range>".
[[nodiscard]] const char* TextureFilterName(int filter) noexcept;
// True for the four GL minification filters that read the mip chain.
[[nodiscard]] bool IsMipmappingMinFilter(int glFilter) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
