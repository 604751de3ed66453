#pragma once

#include "framework/graphics/EffectParameterClass.h"
#include "framework/graphics/EffectParameterType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VRA::Internal::Renderers {

// One reflected value of a compiled effect: a parameter's shape or an annotation.
struct CompiledEffectValueDescription {
    std::string name;
    std::string semantic;
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    std::uint32_t elements = 0;
    Microsoft::Xna::Framework::Graphics::EffectParameterClass parameterClass =
        Microsoft::Xna::Framework::Graphics::EffectParameterClass::Scalar;
    Microsoft::Xna::Framework::Graphics::EffectParameterType parameterType =
        Microsoft::Xna::Framework::Graphics::EffectParameterType::Void;
    // Value cells, 16 bytes per row register.
    std::vector<std::uint8_t> data;
    std::string stringValue;
};

}  // namespace VRA::Internal::Renderers
