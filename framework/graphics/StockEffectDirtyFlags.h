#pragma once

#include <cstdint>

// Which derived values a stock effect must recompute at its next Apply.
namespace VRA::Internal::Graphics::StockEffectDirtyFlags {

inline constexpr std::uint32_t WorldViewProj = 0x01;
inline constexpr std::uint32_t World = 0x02;
inline constexpr std::uint32_t EyePosition = 0x04;
inline constexpr std::uint32_t MaterialColor = 0x08;
inline constexpr std::uint32_t Fog = 0x10;
inline constexpr std::uint32_t FogEnable = 0x20;
inline constexpr std::uint32_t AlphaTest = 0x40;
inline constexpr std::uint32_t ShaderIndex = 0x80;
inline constexpr std::uint32_t All = 0xFFFFFFFFu;

}  // namespace VRA::Internal::Graphics::StockEffectDirtyFlags
