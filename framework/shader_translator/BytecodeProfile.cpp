#include "framework/shader_translator/BytecodeProfile.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/RegisterNames.h"

#include <cstdio>

namespace VRA::Shader {

void emit_BYTECODE_start(Context* ctx, const char*)
{
    ctx->ignores_ctab = 1;
}

void emit_BYTECODE_end(Context*) {}
void emit_BYTECODE_phase(Context*) {}
void emit_BYTECODE_global(Context*, RegisterType, int) {}
void emit_BYTECODE_array(Context*, VariableList*) {}
void emit_BYTECODE_const_array(Context*, const ConstantsList*, int, int) {}
void emit_BYTECODE_uniform(Context*, RegisterType, int, const VariableList*) {}
void emit_BYTECODE_sampler(Context*, int, int, int) {}
void emit_BYTECODE_attribute(Context*, RegisterType, int, VRASHADER_usage, int, int, int) {}
void emit_BYTECODE_instruction(Context*) {}

void emit_BYTECODE_finalize(Context* ctx)
{
    if (!set_output(ctx, SECTION_MAINLINE)) {
        return;
    }
    const auto bytes = static_cast<size_t>(ctx->tokens - ctx->orig_tokens) * sizeof(uint32_t);
    buffer_append(ctx->output, ctx->orig_tokens, bytes);
}

char* get_BYTECODE_varname(Context* ctx, RegisterType regtype, int regnum)
{
    char regnum_str[16];
    const char* letters = get_D3D_register_string(ctx, regtype, regnum, regnum_str, sizeof(regnum_str));
    char name[64];
    std::snprintf(name, sizeof(name), "%s%s", letters, regnum_str);
    return StrDup(ctx, name);
}

char* get_BYTECODE_const_array_varname(Context* ctx, int base, int size)
{
    char name[64];
    std::snprintf(name, sizeof(name), "c_array_%d_%d", base, size);
    return StrDup(ctx, name);
}

}  // namespace VRA::Shader
