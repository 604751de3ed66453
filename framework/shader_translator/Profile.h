#pragma once

// One output profile: the emitters the parser calls while it walks a shader.

#include "framework/shader_translator/ParseRecords.h"

namespace VRA::Shader {

struct Context;

using emit_start = void (*)(Context* ctx, const char* profilestr);
using emit_end = void (*)(Context* ctx);
using emit_phase = void (*)(Context* ctx);
using emit_global = void (*)(Context* ctx, RegisterType regtype, int regnum);
using emit_array = void (*)(Context* ctx, VariableList* var);
using emit_const_array = void (*)(Context* ctx, const ConstantsList* constslist, int base, int size);
using emit_uniform = void (*)(Context* ctx, RegisterType regtype, int regnum, const VariableList* var);
using emit_sampler = void (*)(Context* ctx, int stage, int ttype, int texbem);
using emit_attribute = void (*)(Context* ctx, RegisterType regtype, int regnum, VRASHADER_usage usage,
                                int index, int wmask, int flags);
using emit_finalize = void (*)(Context* ctx);
using emit_instruction = void (*)(Context* ctx);
using varname_function = char* (*)(Context* ctx, RegisterType regtype, int regnum);
using const_array_varname_function = char* (*)(Context* ctx, int base, int size);

struct Profile {
    const char* name;
    emit_start start_emitter;
    emit_end end_emitter;
    emit_phase phase_emitter;
    emit_global global_emitter;
    emit_array array_emitter;
    emit_const_array const_array_emitter;
    emit_uniform uniform_emitter;
    emit_sampler sampler_emitter;
    emit_attribute attribute_emitter;
    emit_finalize finalize_emitter;
    varname_function get_varname;
    const_array_varname_function get_const_array_varname;
};

inline constexpr int profileCount = 4;
inline constexpr int bytecodeProfileIndex = 0;

// Rows "bytecode", "hlsl", "glsl", "spirv". A row whose emitters are not in
// this build has no start emitter and is refused as unsupported.
extern const Profile profiles[profileCount];

// The row index for a profile name or alias, -1 when none.
int find_profile(const char* name);

}  // namespace VRA::Shader
