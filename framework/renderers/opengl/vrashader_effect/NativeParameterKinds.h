#pragma once

#include "framework/shader_translator/vrashader_effects.h"

#include <cstdint>
#include <string>

namespace VRA::Internal::Renderers::VraShaderEffect {

// Matrices by rows and by columns both become Matrix.
std::uint32_t ToParameterClass(unsigned nativeClass);
// Only the public types (void to texture cube) pass; samplers and shaders are refused.
std::uint32_t ToParameterType(unsigned nativeType);

constexpr unsigned NativeObjectClass = VRASHADER_SYMCLASS_OBJECT;
constexpr unsigned NativeStringType = VRASHADER_SYMTYPE_STRING;

constexpr bool IsNativeTextureType(unsigned type)
{
    return type >= VRASHADER_SYMTYPE_TEXTURE && type <= VRASHADER_SYMTYPE_TEXTURECUBE;
}
constexpr bool IsNativeSamplerType(unsigned type)
{
    return type >= VRASHADER_SYMTYPE_SAMPLER && type <= VRASHADER_SYMTYPE_SAMPLERCUBE;
}
// Samplers and shaders: never public parameters.
constexpr bool IsNativeHiddenType(unsigned type)
{
    return type >= VRASHADER_SYMTYPE_SAMPLER && type <= VRASHADER_SYMTYPE_VERTEXFRAGMENT;
}

// Longer tables from the translator are taken as corrupt, not walked.
constexpr unsigned NativeTableLimit = 0x10000;
// The pass state that assigns a sampler parameter to a register.
constexpr unsigned NativeSamplerAssignmentState = 178;

// The first word of a state value; throws naming the state kind ("render
// state", "sampler state") when the translator left no storage.
std::uint32_t FirstValueWord(const VRASHADER_effectValue& value, const char* stateKind);
// The word's bits read as a float.
float WordAsFloat(std::uint32_t word);
std::string TextOrEmpty(const char* text);

}  // namespace VRA::Internal::Renderers::VraShaderEffect
