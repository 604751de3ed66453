#pragma once

// The constant table (CTAB comment block) and preshader blocks of a shader.

#include "framework/shader_translator/ParseContext.h"

#include <cstddef>

namespace VRA::Shader {

// The table bytes follow the block's tag; size is their count.
void parse_constant_table(Context* ctx, const uint32_t* tokens, uint32_t bytes, uint32_t okay_version,
                          bool setVariables, VRASHADER_symbol** symbols, int* symbolCount);
// False when the type description is corrupt.
bool parse_ctab_typeinfo(Context* ctx, const uint8_t* start, uint32_t bytes, uint32_t pos,
                         VRASHADER_symbolTypeInfo* info, int depth);
void parse_preshader(Context* ctx, const uint32_t* tokens, uint32_t tokcount);

}  // namespace VRA::Shader
