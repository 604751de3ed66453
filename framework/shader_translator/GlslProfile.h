#pragma once

// The "glsl" profile row ("glsl", "glsl120", "glsles", "glsles3"): GLSL text
// for a GL context.

#include "framework/shader_translator/Profile.h"

namespace VRA::Shader {

void emit_GLSL_start(Context* ctx, const char* profilestr);
void emit_GLSL_end(Context* ctx);
void emit_GLSL_phase(Context* ctx);
void emit_GLSL_global(Context* ctx, RegisterType regtype, int regnum);
void emit_GLSL_array(Context* ctx, VariableList* var);
void emit_GLSL_const_array(Context* ctx, const ConstantsList* constslist, int base, int size);
void emit_GLSL_uniform(Context* ctx, RegisterType regtype, int regnum, const VariableList* var);
void emit_GLSL_sampler(Context* ctx, int stage, int ttype, int texbem);
void emit_GLSL_attribute(Context* ctx, RegisterType regtype, int regnum, VRASHADER_usage usage, int index,
                         int wmask, int flags);
void emit_GLSL_finalize(Context* ctx);
char* get_GLSL_varname(Context* ctx, RegisterType regtype, int regnum);
char* get_GLSL_const_array_varname(Context* ctx, int base, int size);

}  // namespace VRA::Shader
