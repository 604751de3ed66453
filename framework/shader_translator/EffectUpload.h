#pragma once

#include "framework/shader_translator/vrashader_effects.h"

#include <cstdint>

namespace VRA::Shader {

// One stage's uniform register files as the back end maps them.
struct UniformFiles {
    float* floats;  // uniformFloatCount
    int* ints;  // uniformIntCount
    unsigned char* bools;  // uniformBoolCount
};

inline constexpr uint32_t uniformFloatCount = 32768;
inline constexpr uint32_t uniformIntCount = 8188;
inline constexpr uint32_t uniformBoolCount = 2047;

// Copies a parameter's value into the registers its constant-table symbol
// names, clipped to the files.
void effect_upload_parameter(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value,
                             const UniformFiles& files);
// The same into a preshader's input registers; only float registers exist there.
void effect_fill_preshader_input(const VRASHADER_symbol& symbol, const VRASHADER_effectValue& value,
                                 const VRASHADER_preshader& preshader);

}  // namespace VRA::Shader
