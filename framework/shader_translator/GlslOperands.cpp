#include "framework/shader_translator/GlslText.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/RegisterNames.h"

#include <cstdarg>
#include <cstdio>

namespace VRA::Shader {

char* make_GLSL_swizzle_string(char* buf, size_t size, int swizzle, int mask)
{
    static const char letters[] = {'x', 'y', 'z', 'w'};
    size_t i = 0;
    if (size == 0) {
        return buf;
    }
    if (!no_swizzle(swizzle) || !writemask_xyzw(mask)) {
        if (i + 1 < size) {
            buf[i++] = '.';
        }
        for (int component = 0; component < 4; ++component) {
            if ((mask & (1 << component)) && i + 1 < size) {
                buf[i++] = letters[(swizzle >> (component * 2)) & 3];
            }
        }
    }
    buf[i] = '\0';
    return buf;
}

char* make_GLSL_writemask_string(char* buf, size_t size, int mask)
{
    return make_GLSL_swizzle_string(buf, size, identitySwizzle, mask);
}

namespace {

struct GlslModifierText {
    const char* prefix;
    const char* suffix;
};

GlslModifierText glslModifierText(SourceMod mod)
{
    switch (mod) {
    case SRCMOD_NEGATE: return {"-", ""};
    case SRCMOD_BIAS: return {"(", " - 0.5)"};
    case SRCMOD_BIASNEGATE: return {"-(", " - 0.5)"};
    case SRCMOD_SIGN: return {"((", " - 0.5) * 2.0)"};
    case SRCMOD_SIGNNEGATE: return {"-((", " - 0.5) * 2.0)"};
    case SRCMOD_COMPLEMENT: return {"(1.0 - ", ")"};
    case SRCMOD_X2: return {"(", " * 2.0)"};
    case SRCMOD_X2NEGATE: return {"-(", " * 2.0)"};
    case SRCMOD_ABS: return {"abs(", ")"};
    case SRCMOD_ABSNEGATE: return {"-abs(", ")"};
    case SRCMOD_NOT: return {"!", ""};
    default: return {"", ""};
    }
}

// The register part of a relatively addressed source: array name and offset.
void glslRelativeBase(Context* ctx, const SourceArgInfo* arg, char* regname, size_t regsize, char* offset,
                      size_t offsetsize)
{
    offset[0] = '\0';
    if (arg->regtype == REG_TYPE_INPUT) {
        // The array holds input n at element n.
        glsl_format(ctx, regname, regsize, "%s", "vertex_input_array");
        if (arg->regnum != 0) {
            glsl_format(ctx, offset, offsetsize, "%d + ", arg->regnum);
        }
        return;
    }
    const VariableList* var = arg->relative_array;
    if (arg->regtype != REG_TYPE_CONST || var == nullptr) {
        regname[0] = '\0';
        fail(ctx, "BUG: used a uniform we don't know how to define.");
        return;
    }
    const int rel = arg->regnum - var->index;
    if (var->constant != nullptr) {
        get_GLSL_const_array_varname_in_buf(ctx, var->index, var->count, regname, regsize);
        if (rel != 0) {
            glsl_format(ctx, offset, offsetsize, "%d + ", rel);
        }
        return;
    }
    get_GLSL_uniform_array_varname(ctx, arg->regtype, regname, regsize);
    if (rel == 0) {
        glsl_format(ctx, offset, offsetsize, "ARRAYBASE_%d + ", var->index);
    } else {
        glsl_format(ctx, offset, offsetsize, "(ARRAYBASE_%d + %d) + ", var->index, rel);
    }
}

}  // namespace

char* make_GLSL_srcarg_string(Context* ctx, size_t idx, int mask, char* buf, size_t size)
{
    buf[0] = '\0';
    if (idx >= 5) {
        fail(ctx, "Too many source args");
        return buf;
    }
    const SourceArgInfo* arg = &ctx->source_args[idx];
    const GlslModifierText mod = glslModifierText(arg->src_mod);

    char regname[64] = "";
    char offset[32] = "";
    char relregname[64] = "";
    char relcomponent[3] = "";
    if (!arg->relative) {
        get_GLSL_varname_in_buf(ctx, arg->regtype, arg->regnum, regname, sizeof(regname));
    } else {
        glslRelativeBase(ctx, arg, regname, sizeof(regname), offset, sizeof(offset));
        if (arg->relative_regtype == REG_TYPE_LOOP) {
            glsl_format(ctx, relregname, sizeof(relregname), "%s", "aL");
        } else {
            get_GLSL_varname_in_buf(ctx, arg->relative_regtype, arg->relative_regnum, relregname,
                                    sizeof(relregname));
            relcomponent[0] = '.';
            relcomponent[1] = "xyzw"[arg->relative_component & 3];
        }
    }
    const char* open = arg->relative ? "[" : "";
    const char* close = arg->relative ? "]" : "";

    char swizzle[6] = "";
    if (!isscalar(ctx, arg->regtype, arg->regnum)) {
        make_GLSL_swizzle_string(swizzle, sizeof(swizzle), arg->swizzle, mask);
    }

    if (arg->src_mod == SRCMOD_DZ || arg->src_mod == SRCMOD_DW) {
        const char divisor = arg->src_mod == SRCMOD_DZ ? 'z' : 'w';
        char a[128];
        char b[128];
        glsl_format(ctx, a, sizeof(a), "%s%s%s%s%s%s%s", regname, open, offset, relregname, relcomponent, close,
                    swizzle);
        glsl_format(ctx, b, sizeof(b), "%s%s%s%s%s%s.%c", regname, open, offset, relregname, relcomponent, close,
                    divisor);
        const int count = vecsize_from_writemask(mask);
        if (count == 1) {
            glsl_format(ctx, buf, size, "((%s == 0.0) ? 1.0 : (%s / %s))", b, a, b);
        } else {
            glsl_format(ctx, buf, size, "((%s == 0.0) ? vec%d(1.0) : (%s / %s))", b, count, a, b);
        }
        return buf;
    }
    glsl_format(ctx, buf, size, "%s%s%s%s%s%s%s%s%s", mod.prefix, regname, open, offset, relregname, relcomponent,
                close, swizzle, mod.suffix);
    return buf;
}

void output_GLSL_predicate_line(Context* ctx)
{
    const SourceArgInfo* pred = &ctx->predicate_arg;
    const bool negate = pred->src_mod == SRCMOD_NOT;
    char name[64];
    char swizzle[6] = "";
    get_GLSL_varname_in_buf(ctx, pred->regtype, pred->regnum, name, sizeof(name));
    if (!no_swizzle(pred->swizzle)) {
        make_GLSL_swizzle_string(swizzle, sizeof(swizzle), pred->swizzle, 0xF);
    }
    output_line(ctx, "bvec4 vra_predicate = %s%s%s%s;", negate ? "not(" : "", name, swizzle, negate ? ")" : "");
}

namespace {

void outputGlslPredicatedAssign(Context* ctx, const char* regname, const char* satstart, const char* lparen,
                                const char* operation, const char* rparen, const char* shift, const char* satend)
{
    const DestArgInfo* arg = &ctx->dest_arg;
    const int count = vecsize_from_writemask(arg->writemask);
    const char* scalarType = "float";
    const char* vectorType = "vec";
    if (arg->regtype == REG_TYPE_PREDICATE) {
        scalarType = "bool";
        vectorType = "bvec";
    } else if (arg->regtype == REG_TYPE_ADDRESS && shader_is_vertex(ctx)) {
        scalarType = "int";
        vectorType = "ivec";
    }
    output_line(ctx, "{");
    ++ctx->indent;
    output_GLSL_predicate_line(ctx);
    if (count == 1) {
        output_line(ctx, "%s vra_predicated_result = %s%s%s%s%s%s;", scalarType, satstart, lparen, operation, rparen,
                    shift, satend);
    } else {
        output_line(ctx, "%s%d vra_predicated_result = %s%s%s%s%s%s;", vectorType, count, satstart, lparen,
                    operation, rparen, shift, satend);
    }
    const bool scalar = isscalar(ctx, arg->regtype, arg->regnum);
    int k = 0;
    for (int component = 0; component < 4; ++component) {
        if ((arg->writemask & (1 << component)) == 0) {
            continue;
        }
        const char c = "xyzw"[component];
        if (scalar) {
            output_line(ctx, "if (vra_predicate.%c) %s = vra_predicated_result;", c, regname);
            break;
        }
        if (count == 1) {
            output_line(ctx, "if (vra_predicate.%c) %s.%c = vra_predicated_result;", c, regname, c);
        } else {
            output_line(ctx, "if (vra_predicate.%c) %s.%c = vra_predicated_result.%c;", c, regname, c, "xyzw"[k]);
        }
        ++k;
    }
    --ctx->indent;
    output_line(ctx, "}");
}

const char* glslShiftText(int shift)
{
    switch (shift) {
    case 1: return " * 2.0";
    case 2: return " * 4.0";
    case 3: return " * 8.0";
    case 13: return " / 8.0";
    case 14: return " / 4.0";
    case 15: return " / 2.0";
    default: return "";
    }
}

}  // namespace

char* make_GLSL_destarg_assign_va(Context* ctx, char* buf, size_t size, const char* format, va_list arguments)
{
    buf[0] = '\0';
    const DestArgInfo* arg = &ctx->dest_arg;
    if (arg->writemask == 0) {
        return buf;
    }
    char operation[512];
    const int length = std::vsnprintf(operation, sizeof(operation), format, arguments);
    if (length < 0 || static_cast<size_t>(length) >= sizeof(operation)) {
        fail(ctx, "operation string too large");
        return buf;
    }

    const int count = vecsize_from_writemask(arg->writemask);
    char satend[32] = "";
    const char* satstart = "";
    if (arg->result_mod & MOD_SATURATE) {
        satstart = "clamp(";
        if (count == 1) {
            std::snprintf(satend, sizeof(satend), ", 0.0, 1.0)");
        } else {
            std::snprintf(satend, sizeof(satend), ", vec%d(0.0), vec%d(1.0))", count, count);
        }
    }
    const char* shift = glslShiftText(arg->result_shift);
    const char* lparen = shift[0] != '\0' ? "(" : "";
    const char* rparen = shift[0] != '\0' ? ")" : "";

    char regname[64];
    get_GLSL_varname_in_buf(ctx, arg->regtype, arg->regnum, regname, sizeof(regname));
    if (ctx->predicated) {
        outputGlslPredicatedAssign(ctx, regname, satstart, lparen, operation, rparen, shift, satend);
        return buf;
    }
    char mask[6] = "";
    if (!isscalar(ctx, arg->regtype, arg->regnum)) {
        make_GLSL_writemask_string(mask, sizeof(mask), arg->writemask);
    }
    glsl_format(ctx, buf, size, "%s%s = %s%s%s%s%s%s;", regname, mask, satstart, lparen, operation, rparen, shift,
                satend);
    return buf;
}

char* make_GLSL_destarg_assign(Context* ctx, char* buf, size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    make_GLSL_destarg_assign_va(ctx, buf, size, format, arguments);
    va_end(arguments);
    return buf;
}

void output_GLSL_assign(Context* ctx, size_t size, const char* format, ...)
{
    char code[512];
    va_list arguments;
    va_start(arguments, format);
    make_GLSL_destarg_assign_va(ctx, code, size < sizeof(code) ? size : sizeof(code), format, arguments);
    va_end(arguments);
    output_line(ctx, "%s", code);
}

}  // namespace VRA::Shader
