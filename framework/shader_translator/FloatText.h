#pragma once

// The text of a float constant in shader source.

#include "framework/shader_translator/ParseContext.h"

#include <cstddef>

namespace VRA::Shader {

// leavedecimal keeps a trailing ".0" ("1.0" instead of "1").
char* floatstr(Context* ctx, char* buf, size_t bufsize, const uint32_t* bits, bool leavedecimal);

}  // namespace VRA::Shader
