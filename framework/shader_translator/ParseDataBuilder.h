#pragma once

// Turning a finished parse context into the parse data the caller receives.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

// The one shared, read-only result of any parse that ran out of memory.
const VRASHADER_parseData* out_of_memory_parse_data();

const VRASHADER_parseData* build_parsedata(Context* ctx);

}  // namespace VRA::Shader
