#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// GL texture filter values as texture and sampler parameters take them.
inline constexpr int kGlNearest = 0x2600;
inline constexpr int kGlLinear = 0x2601;
inline constexpr int kGlNearestMipmapNearest = 0x2700;
inline constexpr int kGlLinearMipmapNearest = 0x2701;
inline constexpr int kGlNearestMipmapLinear = 0x2702;
inline constexpr int kGlLinearMipmapLinear = 0x2703;

}  // namespace VRA::Internal::Renderers::VudoZI
