#pragma once

// The "bytecode" profile: validation only; the output is the input shader.

#include "framework/shader_translator/Profile.h"

namespace VRA::Shader {

void emit_BYTECODE_start(Context* ctx, const char* profilestr);
void emit_BYTECODE_end(Context* ctx);
void emit_BYTECODE_phase(Context* ctx);
void emit_BYTECODE_global(Context* ctx, RegisterType regtype, int regnum);
void emit_BYTECODE_array(Context* ctx, VariableList* var);
void emit_BYTECODE_const_array(Context* ctx, const ConstantsList* constslist, int base, int size);
void emit_BYTECODE_uniform(Context* ctx, RegisterType regtype, int regnum, const VariableList* var);
void emit_BYTECODE_sampler(Context* ctx, int stage, int ttype, int texbem);
void emit_BYTECODE_attribute(Context* ctx, RegisterType regtype, int regnum, VRASHADER_usage usage, int index,
                             int wmask, int flags);
void emit_BYTECODE_finalize(Context* ctx);
char* get_BYTECODE_varname(Context* ctx, RegisterType regtype, int regnum);
char* get_BYTECODE_const_array_varname(Context* ctx, int base, int size);
// Every instruction of this profile emits nothing.
void emit_BYTECODE_instruction(Context* ctx);

}  // namespace VRA::Shader
