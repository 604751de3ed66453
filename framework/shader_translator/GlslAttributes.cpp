#include "framework/shader_translator/GlslProfile.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/GlslText.h"
#include "framework/shader_translator/Masks.h"
#include "framework/shader_translator/RegisterNames.h"

#include <cstdio>

namespace VRA::Shader {

namespace {

struct GlslKeywords {
    const char* vertexInput;
    const char* vertexOutput;
    const char* vertexCentroidOutput;
    const char* pixelInput;
    const char* pixelCentroidInput;
};

GlslKeywords glslKeywords(const Context* ctx)
{
    if (glsl_flag(ctx, GLSL_FLAG_ES3)) {
        return {"in", "out", "centroid out", "in", "centroid in"};
    }
    if (glsl_flag(ctx, GLSL_FLAG_ES) || glsl_flag(ctx, GLSL_FLAG_NO_CENTROID)) {
        return {"attribute", "varying", "varying", "varying", "varying"};
    }
    return {"attribute", "varying", "centroid varying", "varying", "centroid varying"};
}

// One varying declaration line: "<keyword> [highp ]vec4 <name>;".
void outputGlslVaryingDeclaration(Context* ctx, const char* keyword, const char* name)
{
    if (glsl_is_desktop(ctx)) {
        output_line(ctx, "%s vec4 %s;", keyword, name);
    } else {
        output_line(ctx, "%s highp vec4 %s;", keyword, name);
    }
}

void outputGlslIoDeclaration(Context* ctx, const char* keyword, int usage, int index)
{
    char name[32];
    std::snprintf(name, sizeof(name), "io_%i_%i", usage, index);
    outputGlslVaryingDeclaration(ctx, glsl_is_desktop(ctx) ? "varying" : keyword, name);
}

bool isPrimaryGlslRecord(const Context* ctx, RegisterType regtype, int regnum, int usage, int index, int wmask)
{
    for (const RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
        if (item->regtype == regtype && item->regnum == regnum) {
            return item->usage == usage && static_cast<int>(item->index) == index && item->writemask == wmask;
        }
    }
    return true;
}

struct GlslAttribute {
    RegisterType regtype;
    int regnum;
    int usage;
    int index;
    int wmask;
    int flags;
    char reg[64];
};

void emitGlslVertexOutputSm3(Context* ctx, const GlslAttribute& a)
{
    const GlslKeywords keywords = glslKeywords(ctx);
    char name[64];
    const bool builtin = get_GLSL_semantic_varname(ctx, true, a.usage, a.index, name, sizeof(name));
    if (isPrimaryGlslRecord(ctx, a.regtype, a.regnum, a.usage, a.index, a.wmask)) {
        output_line(ctx, "vec4 %s;", a.reg);
    }
    if (!builtin) {
        outputGlslVaryingDeclaration(ctx, keywords.vertexOutput, name);
    }
    if (a.usage != VRASHADER_USAGE_POSITION && a.usage != VRASHADER_USAGE_POINTSIZE) {
        char centroid[64];
        std::snprintf(centroid, sizeof(centroid), "vra_centroid_%i_%i", a.usage, a.index);
        output_line(ctx, "#ifdef VRA_CENTROID_%i_%i", a.usage, a.index);
        outputGlslVaryingDeclaration(ctx, keywords.vertexCentroidOutput, centroid);
        output_line(ctx, "#endif");
    }
}

void emitGlslPixelInputSm3(Context* ctx, const GlslAttribute& a)
{
    const GlslKeywords keywords = glslKeywords(ctx);
    const bool centroid = (a.flags & MOD_CENTROID) != 0 || a.usage == VRASHADER_USAGE_COLOR;
    char name[64];
    bool builtin = false;
    if (centroid) {
        std::snprintf(name, sizeof(name), "vra_centroid_%i_%i", a.usage, a.index);
    } else {
        builtin = get_GLSL_semantic_varname(ctx, false, a.usage, a.index, name, sizeof(name));
    }
    const bool primary = isPrimaryGlslRecord(ctx, a.regtype, a.regnum, a.usage, a.index, a.wmask);
    if (primary) {
        output_line(ctx, "vec4 %s;", a.reg);
    }
    if (!builtin) {
        outputGlslVaryingDeclaration(ctx, centroid ? keywords.pixelCentroidInput : keywords.pixelInput, name);
    }
    char mask[6];
    make_GLSL_writemask_string(mask, sizeof(mask), a.wmask);
    push_output(ctx, SECTION_MAINLINE_INTRO);
    if (primary) {
        output_line(ctx, "%s = vec4(0.0, 0.0, 0.0, 1.0);", a.reg);
    }
    if (a.usage == VRASHADER_USAGE_FOG) {
        const char* suffix = builtin ? "" : ".x";
        const int count = vecsize_from_writemask(a.wmask);
        if (count == 1) {
            output_line(ctx, "%s%s = %s%s;", a.reg, mask, name, suffix);
        } else {
            output_line(ctx, "%s%s = vec%d(%s%s);", a.reg, mask, count, name, suffix);
        }
    } else {
        output_line(ctx, "%s%s = %s%s;", a.reg, mask, name, mask);
    }
    pop_output(ctx);
}

// A vs_1_x/vs_2_x output: the centroid twin under its macro, else the plain varying.
void outputGlslVertexVarying(Context* ctx, const GlslAttribute& a, int usage, int index, const char* builtin,
                             bool indexed)
{
    const GlslKeywords keywords = glslKeywords(ctx);
    const char* scalar = isscalar(ctx, a.regtype, a.regnum) ? ".x" : "";
    char centroid[64];
    std::snprintf(centroid, sizeof(centroid), "vra_centroid_%i_%i", usage, index);
    output_line(ctx, "#ifdef VRA_CENTROID_%i_%i", usage, index);
    outputGlslVaryingDeclaration(ctx, keywords.vertexCentroidOutput, centroid);
    output_line(ctx, "#define %s %s%s", a.reg, centroid, scalar);
    output_line(ctx, "#else");
    if (builtin != nullptr) {
        if (indexed) {
            output_line(ctx, "#define %s %s[%d]", a.reg, builtin, a.regnum);
        } else {
            output_line(ctx, "#define %s %s", a.reg, builtin);
        }
    } else {
        outputGlslIoDeclaration(ctx, keywords.vertexOutput, usage, index);
        output_line(ctx, "#define %s io_%i_%i%s", a.reg, usage, index, scalar);
    }
    output_line(ctx, "#endif");
}

void emitGlslVertexAttribute(Context* ctx, const GlslAttribute& a)
{
    const bool desktop = glsl_is_desktop(ctx);
    if (a.regtype == REG_TYPE_INPUT) {
        output_line(ctx, "%s vec4 %s;", glslKeywords(ctx).vertexInput, a.reg);
        return;
    }
    if (shader_version_atleast(ctx, 3, 0)) {
        fail(ctx, "unknown vertex shader attribute register");
        return;
    }
    switch (a.regtype) {
    case REG_TYPE_RASTOUT:
        if (a.regnum == 0) {
            output_line(ctx, "#define %s gl_Position", a.reg);
        } else if (a.regnum == 2) {
            output_line(ctx, "#define %s gl_PointSize", a.reg);
        } else {
            outputGlslVertexVarying(ctx, a, VRASHADER_USAGE_FOG, 0, desktop ? "gl_FogFragCoord" : nullptr, false);
        }
        break;
    case REG_TYPE_ATTROUT: {
        const char* builtin = nullptr;
        if (desktop && a.regnum <= 1) {
            builtin = a.regnum == 0 ? "gl_FrontColor" : "gl_FrontSecondaryColor";
        }
        outputGlslVertexVarying(ctx, a, VRASHADER_USAGE_COLOR, a.regnum, builtin, false);
        break;
    }
    case REG_TYPE_OUTPUT: {
        const bool builtin = desktop && a.regnum <= 3;
        outputGlslVertexVarying(ctx, a, VRASHADER_USAGE_TEXCOORD, a.regnum, builtin ? "gl_TexCoord" : nullptr,
                                builtin);
        break;
    }
    default: fail(ctx, "unknown vertex shader attribute register"); break;
    }
}

void emitGlslPixelInput(Context* ctx, const GlslAttribute& a)
{
    const GlslKeywords keywords = glslKeywords(ctx);
    const bool desktop = glsl_is_desktop(ctx);
    const bool nodefine = a.regtype == REG_TYPE_TEXTURE && !shader_version_atleast(ctx, 1, 4);
    if (shader_version_atleast(ctx, 2, 0)) {
        const bool centroid = (a.flags & MOD_CENTROID) != 0 || a.usage == VRASHADER_USAGE_COLOR;
        if (centroid) {
            char name[64];
            std::snprintf(name, sizeof(name), "vra_centroid_%i_%i", a.usage, a.index);
            outputGlslVaryingDeclaration(ctx, keywords.pixelCentroidInput, name);
            output_line(ctx, "#define %s %s", a.reg, name);
        } else if (desktop && a.usage == VRASHADER_USAGE_TEXCOORD && a.index >= 0 && a.index <= 3) {
            output_line(ctx, "#define %s gl_TexCoord[%d]", a.reg, a.index);
        } else {
            outputGlslIoDeclaration(ctx, keywords.pixelInput, a.usage, a.index);
            output_line(ctx, "#define %s io_%i_%i", a.reg, a.usage, a.index);
        }
        return;
    }
    if (desktop && a.usage == VRASHADER_USAGE_TEXCOORD) {
        if (!shader_version_atleast(ctx, 1, 4)) {
            return;
        }
        if (a.index >= 0 && a.index <= 3) {
            output_line(ctx, "#define %s gl_TexCoord[%d]", a.reg, a.index);
            return;
        }
    } else if (desktop && a.usage == VRASHADER_USAGE_COLOR && (a.index == 0 || a.index == 1)) {
        if (!nodefine) {
            output_line(ctx, "#define %s %s", a.reg, a.index == 0 ? "gl_Color" : "gl_SecondaryColor");
        }
        return;
    }
    outputGlslIoDeclaration(ctx, keywords.pixelInput, a.usage, a.index);
    if (!nodefine) {
        output_line(ctx, "#define %s io_%i_%i", a.reg, a.usage, a.index);
    }
}

void emitGlslPixelMisc(Context* ctx, const GlslAttribute& a)
{
    if (a.regnum == 1) {
        output_line(ctx, "uniform float vraVFaceFlip;");
        push_output(ctx, SECTION_MAINLINE_INTRO);
        ctx->indent = 1;
        output_line(ctx, "float %s = (gl_FrontFacing ? 1.0 : -1.0) * (1.0 - (2.0 * vraVFaceFlip));", a.reg);
        pop_output(ctx);
    } else if (a.regnum == 0) {
        output_line(ctx, "uniform vec2 vposFlip;");
        push_output(ctx, SECTION_MAINLINE_INTRO);
        ctx->indent = 1;
        output_line(ctx,
                    "vec4 %s = vec4(floor(gl_FragCoord.x), floor((gl_FragCoord.y * vposFlip.x) + vposFlip.y), "
                    "gl_FragCoord.z, gl_FragCoord.w);",
                    a.reg);
        pop_output(ctx);
    } else {
        fail(ctx, "BUG: unhandled misc register");
    }
}

void emitGlslPixelAttribute(Context* ctx, const GlslAttribute& a)
{
    switch (a.regtype) {
    case REG_TYPE_INPUT:
    case REG_TYPE_TEXTURE: emitGlslPixelInput(ctx, a); break;
    case REG_TYPE_COLOROUT:
        if (glsl_flag(ctx, GLSL_FLAG_ES3)) {
            output_line(ctx, "layout(location = %u) out highp vec4 _gl_FragData_%u;",
                        static_cast<unsigned>(a.regnum), static_cast<unsigned>(a.regnum));
            output_line(ctx, "#define %s _gl_FragData_%u", a.reg, static_cast<unsigned>(a.regnum));
        } else if (ctx->uses_multiple_color_outputs) {
            output_line(ctx, "#define %s gl_FragData[%d]", a.reg, a.regnum);
        } else {
            output_line(ctx, "#define %s gl_FragColor", a.reg);
        }
        break;
    case REG_TYPE_DEPTHOUT: output_line(ctx, "#define %s gl_FragDepth", a.reg); break;
    case REG_TYPE_MISCTYPE: emitGlslPixelMisc(ctx, a); break;
    default: fail(ctx, "unknown pixel shader attribute register"); break;
    }
}

}  // namespace

void emit_GLSL_attribute(Context* ctx, RegisterType regtype, int regnum, VRASHADER_usage usage, int index, int wmask,
                         int flags)
{
    if (!shader_is_vertex(ctx) && !shader_is_pixel(ctx)) {
        fail(ctx, "Unknown shader type");
        return;
    }
    GlslAttribute a{regtype, regnum, static_cast<int>(usage), index, wmask, flags, {}};
    get_GLSL_varname_in_buf(ctx, regtype, regnum, a.reg, sizeof(a.reg));
    const bool sm3 = shader_version_atleast(ctx, 3, 0);
    push_output(ctx, SECTION_GLOBALS);
    if (shader_is_vertex(ctx) && sm3 && regtype == REG_TYPE_OUTPUT) {
        emitGlslVertexOutputSm3(ctx, a);
    } else if (shader_is_pixel(ctx) && sm3 && regtype == REG_TYPE_INPUT) {
        emitGlslPixelInputSm3(ctx, a);
    } else if (shader_is_vertex(ctx)) {
        emitGlslVertexAttribute(ctx, a);
    } else {
        emitGlslPixelAttribute(ctx, a);
    }
    pop_output(ctx);
}

}  // namespace VRA::Shader
