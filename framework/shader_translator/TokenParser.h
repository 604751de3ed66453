#pragma once

// The walk over a shader's token stream, from the version token to END.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

// Parses every token; leaves the failure flag set when any token failed.
void parse_token_stream(Context* ctx, const char* profilestr);

}  // namespace VRA::Shader
