#include "framework/shader_translator/GlslText.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/RegisterNames.h"

#include <cstdarg>
#include <cstdio>

namespace VRA::Shader {

bool glsl_flag(const Context* ctx, GlslFlag flag)
{
    return ctx->emitter_flags[flag] != 0;
}

void set_glsl_flag(Context* ctx, GlslFlag flag)
{
    ctx->emitter_flags[flag] = 1;
}

bool glsl_is_desktop(const Context* ctx)
{
    return !glsl_flag(ctx, GLSL_FLAG_ES) && !glsl_flag(ctx, GLSL_FLAG_ES3);
}

bool glsl_format(Context* ctx, char* buf, size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buf, size, format, arguments);
    va_end(arguments);
    if (length < 0 || static_cast<size_t>(length) >= size) {
        failf(ctx, "GLSL text longer than its %zu-byte buffer", size);
        if (size > 0) {
            buf[0] = '\0';
        }
        return false;
    }
    return true;
}

const char* get_GLSL_varname_in_buf(Context* ctx, RegisterType rt, int regnum, char* buf, size_t size)
{
    char regnum_str[16];
    const char* letters = get_D3D_register_string(ctx, rt, regnum, regnum_str, sizeof(regnum_str));
    glsl_format(ctx, buf, size, "%s_%s%s", ctx->shader_type_str, letters, regnum_str);
    return buf;
}

const char* get_GLSL_const_array_varname_in_buf(Context* ctx, int base, int size, char* buf, size_t len)
{
    glsl_format(ctx, buf, len, "%s_const_array_%d_%d", ctx->shader_type_str, base, size);
    return buf;
}

const char* get_GLSL_uniform_type(Context* ctx, RegisterType rt)
{
    switch (rt) {
    case REG_TYPE_CONST: return "vec4";
    case REG_TYPE_CONSTINT: return "ivec4";
    case REG_TYPE_CONSTBOOL: return "bool";
    default: fail(ctx, "BUG: used a uniform we don't know how to define."); return nullptr;
    }
}

const char* get_GLSL_uniform_array_varname(Context* ctx, RegisterType rt, char* buf, size_t size)
{
    const char* type = get_GLSL_uniform_type(ctx, rt);
    buf[0] = '\0';
    if (type != nullptr) {
        glsl_format(ctx, buf, size, "%s_uniforms_%s", ctx->shader_type_str, type);
    }
    return buf;
}

bool get_GLSL_semantic_varname(const Context* ctx, bool isvertex, int usage, int index, char* buf, size_t size)
{
    const bool desktop = glsl_is_desktop(ctx);
    const char* builtin = nullptr;
    if (usage == VRASHADER_USAGE_POSITION && index == 0 && isvertex) {
        builtin = "gl_Position";
    } else if (usage == VRASHADER_USAGE_POINTSIZE && index == 0 && isvertex) {
        builtin = "gl_PointSize";
    } else if (desktop && usage == VRASHADER_USAGE_COLOR && index == 0) {
        builtin = isvertex ? "gl_FrontColor" : "gl_Color";
    } else if (desktop && usage == VRASHADER_USAGE_COLOR && index == 1) {
        builtin = isvertex ? "gl_FrontSecondaryColor" : "gl_SecondaryColor";
    } else if (desktop && usage == VRASHADER_USAGE_TEXCOORD && index >= 0 && index <= 3) {
        std::snprintf(buf, size, "gl_TexCoord[%d]", index);
        return true;
    } else if (desktop && usage == VRASHADER_USAGE_FOG && index == 0) {
        builtin = "gl_FogFragCoord";
    }
    if (builtin != nullptr) {
        std::snprintf(buf, size, "%s", builtin);
        return true;
    }
    std::snprintf(buf, size, "io_%i_%i", usage, index);
    return false;
}

namespace {

// Lines written at indent 0 of the section, one more level per block.
void outputGlslHelperLines(Context* ctx, OutputSection section, const char* const* lines, const int* depths,
                           int count)
{
    push_output(ctx, section);
    for (int i = 0; i < count; ++i) {
        ctx->indent = depths[i];
        output_line(ctx, "%s", lines[i]);
    }
    ctx->indent = 0;
    pop_output(ctx);
}

}  // namespace

void output_GLSL_lit_helper(Context* ctx)
{
    if (glsl_flag(ctx, GLSL_FLAG_LIT_HELPER)) {
        return;
    }
    set_glsl_flag(ctx, GLSL_FLAG_LIT_HELPER);
    const char* const lines[] = {"vec4 LIT(const vec4 src)",
                                 "{",
                                 "float power = clamp(src.w, -127.9961, 127.9961);",
                                 "vec4 retval = vec4(1.0, 0.0, 0.0, 1.0);",
                                 "if (src.x > 0.0) {",
                                 "retval.y = src.x;",
                                 "if (src.y > 0.0) {",
                                 "retval.z = pow(src.y, power);",
                                 "}",
                                 "}",
                                 "return retval;",
                                 "}",
                                 ""};
    const int depths[] = {0, 0, 1, 1, 1, 2, 2, 3, 2, 1, 1, 0, 0};
    outputGlslHelperLines(ctx, SECTION_HELPERS, lines, depths, 13);
}

void output_GLSL_reflection_helper(Context* ctx)
{
    if (glsl_flag(ctx, GLSL_FLAG_REFLECT_HELPER)) {
        return;
    }
    set_glsl_flag(ctx, GLSL_FLAG_REFLECT_HELPER);
    const char* const lines[] = {"vec3 TEXM3X3SPEC_reflection(const vec3 normal, const vec3 eyeray)", "{",
                                 "return (2.0 * (dot(normal, eyeray) / dot(normal, normal)) * normal) - eyeray;",
                                 "}", ""};
    const int depths[] = {0, 0, 1, 0, 0};
    outputGlslHelperLines(ctx, SECTION_HELPERS, lines, depths, 5);
}

void output_GLSL_lod_extensions(Context* ctx)
{
    if (glsl_flag(ctx, GLSL_FLAG_ES3) || glsl_flag(ctx, GLSL_FLAG_LOD_EXTENSIONS)) {
        return;
    }
    set_glsl_flag(ctx, GLSL_FLAG_LOD_EXTENSIONS);
    push_output(ctx, SECTION_PREFLIGHT);
    output_line(ctx, "#if GL_ARB_shader_texture_lod");
    output_line(ctx, "#extension GL_ARB_shader_texture_lod : enable");
    output_line(ctx, "#define texture2DGrad texture2DGradARB");
    output_line(ctx, "#define texture2DProjGrad texture2DProjGradARB");
    output_line(ctx, "#elif GL_EXT_gpu_shader4");
    output_line(ctx, "#extension GL_EXT_gpu_shader4 : enable");
    output_line(ctx, "#else");
    output_line(ctx, "#define texture2DGrad(a,b,c,d) texture2D(a,b)");
    output_line(ctx, "#define texture2DProjGrad(a,b,c,d) texture2DProj(a,b)");
    if (shader_is_pixel(ctx)) {
        output_line(ctx, "#define texture2DLod(a,b,c) texture2D(a,b)");
    }
    output_line(ctx, "#endif");
    output_blank_line(ctx);
    pop_output(ctx);
}

namespace {

char firstComponentLetter(int mask)
{
    for (int i = 0; i < 4; ++i) {
        if (mask & (1 << i)) {
            return "xyzw"[i];
        }
    }
    return 'x';
}

// The copy of one vs_3_0 output register into its variable (or centroid twin).
void outputGlslOutputCopy(Context* ctx, const RegisterList* item, const char* target, bool builtin, bool centroid)
{
    char reg[64];
    char mask[8];
    get_GLSL_varname_in_buf(ctx, item->regtype, item->regnum, reg, sizeof(reg));
    make_GLSL_writemask_string(mask, sizeof(mask), item->writemask);
    if (item->usage == VRASHADER_USAGE_POINTSIZE && item->index == 0) {
        output_line(ctx, "%s = %s.x;", target, reg);
    } else if (item->usage == VRASHADER_USAGE_FOG) {
        const char* suffix = (builtin || centroid) ? "" : ".x";
        output_line(ctx, "%s%s%s = %s.%c;", target, suffix, centroid ? ".x" : "", reg,
                    firstComponentLetter(item->writemask));
    } else if (item->usage == VRASHADER_USAGE_COLOR) {
        output_line(ctx, "%s%s = clamp(%s%s, 0.0, 1.0);", target, mask, reg, mask);
    } else {
        output_line(ctx, "%s%s = %s%s;", target, mask, reg, mask);
    }
}

}  // namespace

void output_GLSL_vs_epilogue(Context* ctx)
{
    if (shader_version_atleast(ctx, 3, 0)) {
        for (const RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
            if (item->regtype != REG_TYPE_OUTPUT) {
                continue;
            }
            char name[64];
            const int index = static_cast<int>(item->index);
            const bool builtin = get_GLSL_semantic_varname(ctx, true, item->usage, index, name, sizeof(name));
            outputGlslOutputCopy(ctx, item, name, builtin, false);
            if (item->usage != VRASHADER_USAGE_POSITION && item->usage != VRASHADER_USAGE_POINTSIZE) {
                char centroid[64];
                std::snprintf(centroid, sizeof(centroid), "vra_centroid_%i_%i", item->usage, index);
                output_line(ctx, "#ifdef VRA_CENTROID_%i_%i", item->usage, index);
                outputGlslOutputCopy(ctx, item, centroid, false, true);
                output_line(ctx, "#endif");
            }
        }
    }
    output_line(ctx, "gl_Position.xy += vraPixelCenter * gl_Position.w;");
    output_line(ctx, "gl_Position.y = gl_Position.y * vpFlip;");
    output_line(ctx, "gl_Position.z = gl_Position.z * 2.0 - gl_Position.w;");
    for (const RegisterList* item = ctx->used_registers.next; item != nullptr; item = item->next) {
        if (item->regtype == REG_TYPE_ATTROUT) {
            char reg[64];
            get_GLSL_varname_in_buf(ctx, item->regtype, item->regnum, reg, sizeof(reg));
            output_line(ctx, "%s = clamp(%s, 0.0, 1.0);", reg, reg);
        }
    }
}

}  // namespace VRA::Shader
