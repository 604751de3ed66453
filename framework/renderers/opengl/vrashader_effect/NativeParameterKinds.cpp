#include "framework/renderers/opengl/vrashader_effect/NativeParameterKinds.h"

#include "framework/graphics/EffectParameterClass.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Renderers::VraShaderEffect {

using Microsoft::Xna::Framework::Graphics::EffectParameterClass;

std::uint32_t ToParameterClass(unsigned nativeClass)
{
    switch (nativeClass) {
    case VRASHADER_SYMCLASS_SCALAR: return static_cast<std::uint32_t>(EffectParameterClass::Scalar);
    case VRASHADER_SYMCLASS_VECTOR: return static_cast<std::uint32_t>(EffectParameterClass::Vector);
    case VRASHADER_SYMCLASS_MATRIX_ROWS:
    case VRASHADER_SYMCLASS_MATRIX_COLUMNS: return static_cast<std::uint32_t>(EffectParameterClass::Matrix);
    case VRASHADER_SYMCLASS_OBJECT: return static_cast<std::uint32_t>(EffectParameterClass::Object);
    case VRASHADER_SYMCLASS_STRUCT: return static_cast<std::uint32_t>(EffectParameterClass::Struct);
    default:
        throw std::runtime_error("Compiled effect: unsupported VraShader parameter class " +
                                 std::to_string(static_cast<std::int32_t>(nativeClass)) + ".");
    }
}

std::uint32_t ToParameterType(unsigned nativeType)
{
    if (nativeType > VRASHADER_SYMTYPE_TEXTURECUBE) {
        throw std::runtime_error("Compiled effect: unsupported public VraShader parameter type " +
                                 std::to_string(static_cast<std::int32_t>(nativeType)) + ".");
    }
    return nativeType;
}

std::uint32_t FirstValueWord(const VRASHADER_effectValue& value, const char* stateKind)
{
    if (value.values == nullptr || value.value_count == 0) {
        throw std::runtime_error(std::string("Compiled effect: ") + stateKind + " value storage is missing.");
    }
    std::uint32_t word = 0;
    std::memcpy(&word, value.values, sizeof word);
    return word;
}

float WordAsFloat(std::uint32_t word)
{
    float value = 0.0f;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

std::string TextOrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

}  // namespace VRA::Internal::Renderers::VraShaderEffect
