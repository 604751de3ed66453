#include "framework/shader_translator/GlslInstructions.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/GlslText.h"
#include "framework/shader_translator/Masks.h"

#include <cstdio>

namespace VRA::Shader {

namespace {

constexpr size_t glslOperandSize = 64;
constexpr size_t glslStatementSize = 128;

struct GlslOperand {
    char text[glslOperandSize];
};

GlslOperand glslSource(Context* ctx, size_t idx, int mask)
{
    GlslOperand operand;
    make_GLSL_srcarg_string(ctx, idx, mask, operand.text, sizeof(operand.text));
    return operand;
}

int glslWriteMask(const Context* ctx)
{
    return ctx->dest_arg.writemask;
}

void emitGlslUnary(Context* ctx, const char* function)
{
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    output_GLSL_assign(ctx, glslStatementSize, "%s(%s)", function, s0.text);
}

// "<prefix>s0<infix>s1<suffix>" with both sources under the write mask.
void emitGlslBinary(Context* ctx, const char* prefix, const char* infix, const char* suffix)
{
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    const GlslOperand s1 = glslSource(ctx, 1, glslWriteMask(ctx));
    output_GLSL_assign(ctx, glslStatementSize, "%s%s%s%s%s", prefix, s0.text, infix, s1.text, suffix);
}

// "vec3" for a three-component destination; empty for one component.
void glslVectorCast(const Context* ctx, char* buf, size_t size)
{
    const int count = vecsize_from_writemask(glslWriteMask(ctx));
    buf[0] = '\0';
    if (count > 1) {
        std::snprintf(buf, size, "vec%d", count);
    }
}

// RCP, RSQ, LOG: a scalar function of s0.x that stays finite at zero.
void emitGlslGuardedScalar(Context* ctx, const char* zeroValue, const char* function, const char* argOpen,
                           const char* argClose)
{
    set_glsl_flag(ctx, GLSL_FLAG_FLT_MAX);
    char cast[8];
    glslVectorCast(ctx, cast, sizeof(cast));
    const GlslOperand s0 = glslSource(ctx, 0, 0x1);
    output_GLSL_assign(ctx, glslStatementSize, "%s((%s == 0.0) ? %s : %s%s%s%s)", cast, s0.text, zeroValue,
                       function, argOpen, s0.text, argClose);
}

void emitGlslDot(Context* ctx, int mask)
{
    const int count = vecsize_from_writemask(glslWriteMask(ctx));
    char open[8] = "";
    if (count > 1) {
        std::snprintf(open, sizeof(open), "vec%d(", count);
    }
    const GlslOperand s0 = glslSource(ctx, 0, mask);
    const GlslOperand s1 = glslSource(ctx, 1, mask);
    output_GLSL_assign(ctx, glslStatementSize, "%sdot(%s, %s)%s", open, s0.text, s1.text, count > 1 ? ")" : "");
}

void emitGlslMatrix(Context* ctx, int rows, int mask)
{
    GlslOperand s[5];
    for (int i = 0; i <= rows; ++i) {
        s[i] = glslSource(ctx, static_cast<size_t>(i), mask);
    }
    if (rows == 4) {
        output_GLSL_assign(ctx, 256, "vec4(dot(%s, %s), dot(%s, %s), dot(%s, %s), dot(%s, %s))", s[0].text, s[1].text,
                           s[0].text, s[2].text, s[0].text, s[3].text, s[0].text, s[4].text);
    } else if (rows == 3) {
        output_GLSL_assign(ctx, 256, "vec3(dot(%s, %s), dot(%s, %s), dot(%s, %s))", s[0].text, s[1].text, s[0].text,
                           s[2].text, s[0].text, s[3].text);
    } else {
        output_GLSL_assign(ctx, 256, "vec2(dot(%s, %s), dot(%s, %s))", s[0].text, s[1].text, s[0].text, s[2].text);
    }
}

// Component-wise comparisons: "float(a < b)" or "vec3(lessThan(a, b))".
void emitGlslSetCompare(Context* ctx, const char* op, const char* function)
{
    const int count = vecsize_from_writemask(glslWriteMask(ctx));
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    const GlslOperand s1 = glslSource(ctx, 1, glslWriteMask(ctx));
    if (count == 1) {
        output_GLSL_assign(ctx, glslStatementSize, "float(%s %s %s)", s0.text, op, s1.text);
    } else {
        output_GLSL_assign(ctx, glslStatementSize, "vec%d(%s(%s, %s))", count, function, s0.text, s1.text);
    }
}

// The source component that decides a destination component.
int glslSelector(const SourceArgInfo& src, int component)
{
    return (src.swizzle >> (component * 2)) & 3;
}

void emitGlslComparisonGroup(Context* ctx, int group, const char* condition)
{
    set_dstarg_writemask(&ctx->dest_arg, group);
    int first = 0;
    while ((group & (1 << first)) == 0) {
        ++first;
    }
    const GlslOperand s0 = glslSource(ctx, 0, 1 << first);
    const GlslOperand s1 = glslSource(ctx, 1, group);
    const GlslOperand s2 = glslSource(ctx, 2, group);
    output_GLSL_assign(ctx, glslStatementSize, "((%s %s) ? %s : %s)", s0.text, condition, s1.text, s2.text);
}

}  // namespace

void emit_GLSL_comparison_operations(Context* ctx, const char* condition)
{
    const int original = ctx->dest_arg.writemask;
    const SourceArgInfo& s0 = ctx->source_args[0];
    int remaining = original;
    for (int component = 0; component < 4; ++component) {
        if ((remaining & (1 << component)) == 0) {
            continue;
        }
        int group = 1 << component;
        for (int other = component + 1; other < 4; ++other) {
            if ((remaining & (1 << other)) && glslSelector(s0, other) == glslSelector(s0, component)) {
                group |= 1 << other;
            }
        }
        remaining &= ~group;
        emitGlslComparisonGroup(ctx, group, condition);
    }
    set_dstarg_writemask(&ctx->dest_arg, original);
}

void emit_GLSL_NOP(Context*) {}
void emit_GLSL_DCL(Context*) {}
void emit_GLSL_RESERVED(Context*) {}
void emit_GLSL_TEXM3X3PAD(Context*) {}

void emit_GLSL_MOV(Context* ctx)
{
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    if (shader_is_vertex(ctx) && ctx->dest_arg.regtype == REG_TYPE_ADDRESS) {
        output_GLSL_assign(ctx, glslStatementSize, "int(floor(abs(%s) + 0.5) * sign(%s))", s0.text, s0.text);
    } else {
        output_GLSL_assign(ctx, glslStatementSize, "%s", s0.text);
    }
}

void emit_GLSL_ADD(Context* ctx) { emitGlslBinary(ctx, "", " + ", ""); }
void emit_GLSL_SUB(Context* ctx) { emitGlslBinary(ctx, "", " - ", ""); }
void emit_GLSL_MUL(Context* ctx) { emitGlslBinary(ctx, "", " * ", ""); }
void emit_GLSL_MIN(Context* ctx) { emitGlslBinary(ctx, "min(", ", ", ")"); }
void emit_GLSL_MAX(Context* ctx) { emitGlslBinary(ctx, "max(", ", ", ")"); }
void emit_GLSL_POW(Context* ctx) { emitGlslBinary(ctx, "pow(abs(", "), ", ")"); }

void emit_GLSL_MAD(Context* ctx)
{
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    const GlslOperand s1 = glslSource(ctx, 1, glslWriteMask(ctx));
    const GlslOperand s2 = glslSource(ctx, 2, glslWriteMask(ctx));
    output_GLSL_assign(ctx, glslStatementSize, "(%s * %s) + %s", s0.text, s1.text, s2.text);
}

void emit_GLSL_LRP(Context* ctx)
{
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    const GlslOperand s1 = glslSource(ctx, 1, glslWriteMask(ctx));
    const GlslOperand s2 = glslSource(ctx, 2, glslWriteMask(ctx));
    output_GLSL_assign(ctx, glslStatementSize, "mix(%s, %s, %s)", s2.text, s1.text, s0.text);
}

void emit_GLSL_RCP(Context* ctx) { emitGlslGuardedScalar(ctx, "FLT_MAX", "1.0 / ", "", ""); }
void emit_GLSL_RSQ(Context* ctx) { emitGlslGuardedScalar(ctx, "FLT_MAX", "inversesqrt", "(abs(", "))"); }
void emit_GLSL_LOG(Context* ctx) { emitGlslGuardedScalar(ctx, "-FLT_MAX", "log2", "(abs(", "))"); }
void emit_GLSL_LOGP(Context* ctx) { emit_GLSL_LOG(ctx); }

void emit_GLSL_EXP(Context* ctx) { emitGlslUnary(ctx, "exp2"); }
void emit_GLSL_FRC(Context* ctx) { emitGlslUnary(ctx, "fract"); }
void emit_GLSL_ABS(Context* ctx) { emitGlslUnary(ctx, "abs"); }
void emit_GLSL_SGN(Context* ctx) { emitGlslUnary(ctx, "sign"); }
void emit_GLSL_DSX(Context* ctx) { emitGlslUnary(ctx, "dFdx"); }
void emit_GLSL_DSY(Context* ctx) { emitGlslUnary(ctx, "dFdy"); }

void emit_GLSL_EXPP(Context* ctx)
{
    if (!shader_is_vertex(ctx) || shader_version_atleast(ctx, 2, 0)) {
        emitGlslUnary(ctx, "exp2");
        return;
    }
    const GlslOperand s0 = glslSource(ctx, 0, 0x1);
    output_line(ctx, "{");
    ++ctx->indent;
    output_line(ctx, "vec4 vra_expp_result = vec4(exp2(floor(%s)), %s - floor(%s), exp2(%s), 1.0);", s0.text,
                s0.text, s0.text, s0.text);
    char swizzle[6];
    make_GLSL_swizzle_string(swizzle, sizeof(swizzle), 0xE4, glslWriteMask(ctx));
    output_GLSL_assign(ctx, 256, "vra_expp_result%s", swizzle);
    --ctx->indent;
    output_line(ctx, "}");
}

void emit_GLSL_DP3(Context* ctx) { emitGlslDot(ctx, 0x7); }
void emit_GLSL_DP4(Context* ctx) { emitGlslDot(ctx, 0xF); }

void emit_GLSL_DP2ADD(Context* ctx)
{
    const int count = vecsize_from_writemask(glslWriteMask(ctx));
    char open[8] = "";
    if (count > 1) {
        std::snprintf(open, sizeof(open), "vec%d(", count);
    }
    const GlslOperand s0 = glslSource(ctx, 0, 0x3);
    const GlslOperand s1 = glslSource(ctx, 1, 0x3);
    const GlslOperand s2 = glslSource(ctx, 2, 0x1);
    output_GLSL_assign(ctx, glslStatementSize, "%sdot(%s, %s) + %s%s", open, s0.text, s1.text, s2.text,
                       count > 1 ? ")" : "");
}

void emit_GLSL_SLT(Context* ctx) { emitGlslSetCompare(ctx, "<", "lessThan"); }
void emit_GLSL_SGE(Context* ctx) { emitGlslSetCompare(ctx, ">=", "greaterThanEqual"); }

void emit_GLSL_SETP(Context* ctx)
{
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    const GlslOperand s1 = glslSource(ctx, 1, glslWriteMask(ctx));
    if (vecsize_from_writemask(glslWriteMask(ctx)) == 1) {
        const char* op = get_GLSL_comparison_string_scalar(ctx);
        output_GLSL_assign(ctx, glslStatementSize, "(%s %s %s)", s0.text, op, s1.text);
        return;
    }
    static const char* const functions[] = {"", "greaterThan", "equal", "greaterThanEqual",
                                            "lessThan", "notEqual", "lessThanEqual"};
    const uint32_t control = ctx->instruction_controls;
    const char* function = "";
    if (control >= 1 && control <= 6) {
        function = functions[control];
    } else {
        fail(ctx, "unknown comparison control");
    }
    output_GLSL_assign(ctx, glslStatementSize, "%s(%s, %s)", function, s0.text, s1.text);
}

void emit_GLSL_LIT(Context* ctx)
{
    output_GLSL_lit_helper(ctx);
    const GlslOperand s0 = glslSource(ctx, 0, 0xF);
    output_GLSL_assign(ctx, glslStatementSize, "LIT(%s)", s0.text);
}

void emit_GLSL_DST(Context* ctx)
{
    const GlslOperand s0y = glslSource(ctx, 0, 0x2);
    const GlslOperand s1y = glslSource(ctx, 1, 0x2);
    const GlslOperand s0z = glslSource(ctx, 0, 0x4);
    const GlslOperand s1w = glslSource(ctx, 1, 0x8);
    char mask[6];
    make_GLSL_writemask_string(mask, sizeof(mask), glslWriteMask(ctx));
    output_GLSL_assign(ctx, glslStatementSize, "vec4(1.0, %s * %s, %s, %s)%s", s0y.text, s1y.text, s0z.text,
                       s1w.text, mask);
}

void emit_GLSL_CRS(Context* ctx)
{
    const GlslOperand s0 = glslSource(ctx, 0, 0x7);
    const GlslOperand s1 = glslSource(ctx, 1, 0x7);
    char mask[6];
    make_GLSL_writemask_string(mask, sizeof(mask), glslWriteMask(ctx));
    output_GLSL_assign(ctx, glslStatementSize, "cross(%s, %s)%s", s0.text, s1.text, mask);
}

void emit_GLSL_NRM(Context* ctx)
{
    set_glsl_flag(ctx, GLSL_FLAG_FLT_MAX);
    const GlslOperand s0 = glslSource(ctx, 0, 0xF);
    char mask[6];
    make_GLSL_writemask_string(mask, sizeof(mask), glslWriteMask(ctx));
    output_GLSL_assign(ctx, 512,
                       "((%s) * ((dot((%s).xyz, (%s).xyz) == 0.0) ? FLT_MAX : inversesqrt(dot((%s).xyz, "
                       "(%s).xyz))))%s",
                       s0.text, s0.text, s0.text, s0.text, s0.text, mask);
}

void emit_GLSL_SINCOS(Context* ctx)
{
    const int mask = glslWriteMask(ctx);
    const GlslOperand s0 = glslSource(ctx, 0, 0x1);
    if (writemask_x(mask)) {
        output_GLSL_assign(ctx, glslStatementSize, "cos(%s)", s0.text);
    } else if (writemask_y(mask)) {
        output_GLSL_assign(ctx, glslStatementSize, "sin(%s)", s0.text);
    } else if (writemask_xy(mask)) {
        output_GLSL_assign(ctx, glslStatementSize, "vec2(cos(%s), sin(%s))", s0.text, s0.text);
    } else {
        output_line(ctx, "%s", "");
    }
}

void emit_GLSL_M4X4(Context* ctx) { emitGlslMatrix(ctx, 4, 0xF); }
void emit_GLSL_M4X3(Context* ctx) { emitGlslMatrix(ctx, 3, 0xF); }
void emit_GLSL_M3X4(Context* ctx) { emitGlslMatrix(ctx, 4, 0x7); }
void emit_GLSL_M3X3(Context* ctx) { emitGlslMatrix(ctx, 3, 0x7); }
void emit_GLSL_M3X2(Context* ctx) { emitGlslMatrix(ctx, 2, 0x7); }

void emit_GLSL_MOVA(Context* ctx)
{
    const int count = vecsize_from_writemask(glslWriteMask(ctx));
    const GlslOperand s0 = glslSource(ctx, 0, glslWriteMask(ctx));
    if (count == 1) {
        output_GLSL_assign(ctx, glslStatementSize, "int(floor(abs(%s) + 0.5) * sign(%s))", s0.text, s0.text);
    } else {
        output_GLSL_assign(ctx, glslStatementSize, "ivec%d(floor(abs(%s) + vec%d(0.5)) * sign(%s))", count, s0.text,
                           count, s0.text);
    }
}

void emit_GLSL_CND(Context* ctx) { emit_GLSL_comparison_operations(ctx, "> 0.5"); }
void emit_GLSL_CMP(Context* ctx) { emit_GLSL_comparison_operations(ctx, ">= 0.0"); }

}  // namespace VRA::Shader
