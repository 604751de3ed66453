#pragma once

// Shared pieces of the GLSL emitter: profile flags, register and array
// names, operand and assignment texts, and the helper blocks written once.

#include "framework/shader_translator/ParseContext.h"

#include <cstdarg>
#include <cstddef>

namespace VRA::Shader {

// Slots of the context's emitter flags used by the GLSL emitter.
enum GlslFlag {
    GLSL_FLAG_ES = 0,
    GLSL_FLAG_ES3,
    GLSL_FLAG_LIT_HELPER,
    GLSL_FLAG_REFLECT_HELPER,
    GLSL_FLAG_LOD_EXTENSIONS,
    GLSL_FLAG_FLT_MAX,
    GLSL_FLAG_EPILOGUE,
    GLSL_FLAG_NO_CENTROID
};

bool glsl_flag(const Context* ctx, GlslFlag flag);
void set_glsl_flag(Context* ctx, GlslFlag flag);
// Neither ES dialect: the desktop profiles with their built-in varyings.
bool glsl_is_desktop(const Context* ctx);

// Formats into a fixed buffer; text that does not fit fails the parse
// instead of leaving a cut statement behind. Returns false on a cut.
bool glsl_format(Context* ctx, char* buf, size_t size, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

const char* get_GLSL_varname_in_buf(Context* ctx, RegisterType rt, int regnum, char* buf, size_t size);
const char* get_GLSL_const_array_varname_in_buf(Context* ctx, int base, int size, char* buf, size_t len);
// "vec4", "ivec4" or "bool"; null after failing for any other type.
const char* get_GLSL_uniform_type(Context* ctx, RegisterType rt);
const char* get_GLSL_uniform_array_varname(Context* ctx, RegisterType rt, char* buf, size_t size);

char* make_GLSL_swizzle_string(char* buf, size_t size, int swizzle, int mask);
// ".xy" for mask 3; empty for the full mask.
char* make_GLSL_writemask_string(char* buf, size_t size, int mask);
char* make_GLSL_srcarg_string(Context* ctx, size_t idx, int mask, char* buf, size_t size);
// The destination assignment; predicated writes go straight to the output
// and leave the returned statement empty.
char* make_GLSL_destarg_assign(Context* ctx, char* buf, size_t size, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
char* make_GLSL_destarg_assign_va(Context* ctx, char* buf, size_t size, const char* format, va_list arguments)
    __attribute__((format(printf, 4, 0)));
// Writes the destination assignment as one line; size is the statement buffer.
void output_GLSL_assign(Context* ctx, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The "bvec4 vra_predicate = ...;" line of a predicated instruction.
void output_GLSL_predicate_line(Context* ctx);

// ">", "==", ... for the instruction's comparison control; empty after failing.
const char* get_GLSL_comparison_string_scalar(Context* ctx);
// CND and CMP: one conditional per group of components sharing a selector.
void emit_GLSL_comparison_operations(Context* ctx, const char* condition);

// The built-in or "io_<usage>_<index>" name of a varying; true for a built-in.
bool get_GLSL_semantic_varname(const Context* ctx, bool isvertex, int usage, int index, char* buf, size_t size);

void output_GLSL_vs_epilogue(Context* ctx);
void output_GLSL_lit_helper(Context* ctx);
void output_GLSL_reflection_helper(Context* ctx);
void output_GLSL_lod_extensions(Context* ctx);

}  // namespace VRA::Shader
