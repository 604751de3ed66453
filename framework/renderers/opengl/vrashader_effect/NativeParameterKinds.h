#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers::VraShaderEffect {

// Native class 2 and 3 (matrix by rows, by columns) both become Matrix.
std::uint32_t ToParameterClass(unsigned nativeClass);
// Only the public types 0 to 9 pass; samplers and shaders are refused.
std::uint32_t ToParameterType(unsigned nativeType);

constexpr unsigned NativeObjectClass = 4;
constexpr unsigned NativeStringType = 4;

constexpr bool IsNativeTextureType(unsigned type) { return type >= 5 && type <= 9; }
constexpr bool IsNativeSamplerType(unsigned type) { return type >= 10 && type <= 14; }
// Samplers and shaders: never public parameters.
constexpr bool IsNativeHiddenType(unsigned type) { return type >= 10 && type <= 18; }

}  // namespace VRA::Internal::Renderers::VraShaderEffect
