#include "framework/shader_translator/GlslInstructions.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/FloatText.h"
#include "framework/shader_translator/GlslText.h"
#include "framework/shader_translator/RegisterLists.h"

namespace VRA::Shader {

namespace {

struct GlslName {
    char text[64];
};

GlslName glslFlowSource(Context* ctx, size_t idx, int mask)
{
    GlslName name;
    make_GLSL_srcarg_string(ctx, idx, mask, name.text, sizeof(name.text));
    return name;
}

GlslName glslRegisterName(Context* ctx, RegisterType regtype, int regnum)
{
    GlslName name;
    get_GLSL_varname_in_buf(ctx, regtype, regnum, name.text, sizeof(name.text));
    return name;
}

// A label called from inside a loop takes the loop counter (its callers all agree).
const char* glslCallArguments(const Context* ctx, int label)
{
    const RegisterList* reg = reglist_find(&ctx->used_registers, REG_TYPE_LABEL, label);
    return (ctx->loops > 0 || (reg != nullptr && reg->misc == 1)) ? "aL" : "";
}

}  // namespace

const char* get_GLSL_comparison_string_scalar(Context* ctx)
{
    static const char* const operators[] = {"", ">", "==", ">=", "<", "!=", "<="};
    const uint32_t control = ctx->instruction_controls;
    if (control >= 1 && control <= 6) {
        return operators[control];
    }
    fail(ctx, "unknown comparison control");
    return "";
}

void emit_GLSL_CALL(Context* ctx)
{
    const GlslName label = glslRegisterName(ctx, REG_TYPE_LABEL, ctx->source_args[0].regnum);
    output_line(ctx, "%s(%s);", label.text, glslCallArguments(ctx, ctx->source_args[0].regnum));
}

void emit_GLSL_CALLNZ(Context* ctx)
{
    const GlslName label = glslRegisterName(ctx, REG_TYPE_LABEL, ctx->source_args[0].regnum);
    const GlslName condition = glslFlowSource(ctx, 1, 0x1);
    output_line(ctx, "if (%s) { %s(%s); }", condition.text, label.text, glslCallArguments(ctx, ctx->source_args[0].regnum));
}

void emit_GLSL_LOOP(Context* ctx)
{
    const SourceArgInfo& counter = ctx->source_args[1];
    const GlslName reg = glslRegisterName(ctx, counter.regtype, counter.regnum);
    output_line(ctx, "{");
    ++ctx->indent;
    output_line(ctx, "for (int aL = %s.y, aL_count = 0; aL_count < %s.x; aL += %s.z, aL_count++) {", reg.text,
                reg.text, reg.text);
    ++ctx->indent;
}

void emit_GLSL_ENDLOOP(Context* ctx)
{
    --ctx->indent;
    output_line(ctx, "}");
    --ctx->indent;
    output_line(ctx, "}");
}

void emit_GLSL_REP(Context* ctx)
{
    const GlslName count = glslFlowSource(ctx, 0, 0x1);
    const auto depth = static_cast<unsigned>(ctx->reps);
    output_line(ctx, "for (int rep%u = 0; rep%u < %s; rep%u++) {", depth, depth, count.text, depth);
    ++ctx->indent;
}

void emit_GLSL_ENDREP(Context* ctx)
{
    --ctx->indent;
    output_line(ctx, "}");
}

void emit_GLSL_IF(Context* ctx)
{
    const GlslName condition = glslFlowSource(ctx, 0, 0x1);
    output_line(ctx, "if (%s) {", condition.text);
    ++ctx->indent;
}

void emit_GLSL_IFC(Context* ctx)
{
    const char* op = get_GLSL_comparison_string_scalar(ctx);
    const GlslName s0 = glslFlowSource(ctx, 0, 0x1);
    const GlslName s1 = glslFlowSource(ctx, 1, 0x1);
    output_line(ctx, "if (%s %s %s) {", s0.text, op, s1.text);
    ++ctx->indent;
}

void emit_GLSL_ELSE(Context* ctx)
{
    --ctx->indent;
    output_line(ctx, "} else {");
    ++ctx->indent;
}

void emit_GLSL_ENDIF(Context* ctx) { emit_GLSL_ENDREP(ctx); }

void emit_GLSL_BREAK(Context* ctx)
{
    output_line(ctx, "break;");
}

void emit_GLSL_BREAKC(Context* ctx)
{
    const char* op = get_GLSL_comparison_string_scalar(ctx);
    const GlslName s0 = glslFlowSource(ctx, 0, 0x1);
    const GlslName s1 = glslFlowSource(ctx, 1, 0x1);
    output_line(ctx, "if (%s %s %s) { break; }", s0.text, op, s1.text);
}

void emit_GLSL_BREAKP(Context* ctx)
{
    const GlslName predicate = glslFlowSource(ctx, 0, 0x1);
    output_line(ctx, "if (%s) { break; }", predicate.text);
}

void emit_GLSL_LABEL(Context* ctx)
{
    const int label = ctx->source_args[0].regnum;
    const RegisterList* reg = reglist_find(&ctx->used_registers, REG_TYPE_LABEL, label);
    const GlslName name = glslRegisterName(ctx, REG_TYPE_LABEL, label);
    const char* parameters = "";
    // Only a CALL marks a label (called inside a loop or not); an uncalled body is dropped.
    if (reg == nullptr || reg->misc == 0) {
        set_output(ctx, SECTION_IGNORE);
    } else {
        parameters = reg->misc == 1 ? "int aL" : "";
        push_output(ctx, SECTION_HELPERS);
        output_line(ctx, "void %s(%s);", name.text, parameters);
        pop_output(ctx);
    }
    output_line(ctx, "void %s(%s)", name.text, parameters);
    output_line(ctx, "{");
    ++ctx->indent;
}

void emit_GLSL_RET(Context* ctx)
{
    if (shader_is_vertex(ctx) && ctx->output == ctx->sections[SECTION_MAINLINE]) {
        output_line(ctx, "vra_vs_epilogue();");
        set_glsl_flag(ctx, GLSL_FLAG_EPILOGUE);
    }
    --ctx->indent;
    output_line(ctx, "}");
    output_blank_line(ctx);
    set_output(ctx, SECTION_SUBROUTINES);
}

void emit_GLSL_DEF(Context* ctx)
{
    const GlslName reg = glslRegisterName(ctx, ctx->dest_arg.regtype, ctx->dest_arg.regnum);
    char values[4][32];
    for (int i = 0; i < 4; ++i) {
        floatstr(ctx, values[i], sizeof(values[i]), &ctx->dwords[i], true);
    }
    push_output(ctx, SECTION_GLOBALS);
    if (shader_is_vertex(ctx)) {
        output_line(ctx, "#undef %s", reg.text);
        output_line(ctx, "#define %s vec4(%s, %s, %s, %s)", reg.text, values[0], values[1], values[2], values[3]);
    } else {
        output_line(ctx, "const vec4 %s = vec4(%s, %s, %s, %s);", reg.text, values[0], values[1], values[2],
                    values[3]);
    }
    pop_output(ctx);
}

void emit_GLSL_DEFI(Context* ctx)
{
    const GlslName reg = glslRegisterName(ctx, ctx->dest_arg.regtype, ctx->dest_arg.regnum);
    const auto* x = reinterpret_cast<const int32_t*>(ctx->dwords);
    push_output(ctx, SECTION_GLOBALS);
    output_line(ctx, "const ivec4 %s = ivec4(%d, %d, %d, %d);", reg.text, x[0], x[1], x[2], x[3]);
    pop_output(ctx);
}

void emit_GLSL_DEFB(Context* ctx)
{
    const GlslName reg = glslRegisterName(ctx, ctx->dest_arg.regtype, ctx->dest_arg.regnum);
    push_output(ctx, SECTION_GLOBALS);
    output_line(ctx, "const bool %s = %s;", reg.text, ctx->dwords[0] != 0 ? "true" : "false");
    pop_output(ctx);
}

}  // namespace VRA::Shader
