#pragma once

// Reading the destination and source operands of the current instruction.

#include "framework/shader_translator/ParseContext.h"

namespace VRA::Shader {

// Tokens consumed: 1, or 2 with a relative token.
int parse_destination_token(Context* ctx, DestArgInfo* info);
// Tokens consumed: 0 when none remained, 1, or 2 with a relative token.
int parse_source_token(Context* ctx, SourceArgInfo* info);
void validate_input_register(Context* ctx, RegisterType regtype, int regnum);
void validate_constant_control_register(Context* ctx, RegisterType regtype, int regnum);

// The vertex input usage of a register below shader model 2; false above v16.
bool fixed_vertex_input_usage(int regnum, VRASHADER_usage* usage, int* index);

}  // namespace VRA::Shader
