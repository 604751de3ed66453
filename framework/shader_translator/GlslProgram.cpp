#include "framework/shader_translator/GlslProfile.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/GlslText.h"
#include "framework/shader_translator/InstructionTable.h"
#include "framework/shader_translator/RegisterLists.h"

#include <cstring>

namespace VRA::Shader {

namespace {

void outputGlslEsPrecision(Context* ctx)
{
    if (shader_is_vertex(ctx)) {
        output_line(ctx, "precision highp float;");
    } else {
        output_line(ctx, "#ifdef GL_FRAGMENT_PRECISION_HIGH");
        output_line(ctx, "precision highp float;");
        output_line(ctx, "#else");
        output_line(ctx, "precision mediump float;");
        output_line(ctx, "#endif");
    }
    output_line(ctx, "precision mediump int;");
}

void outputGlslEs3Preamble(Context* ctx)
{
    static const char* const renames[][2] = {
        {"texture2D", "texture"},          {"texture2DLod", "textureLod"},
        {"texture2DProj", "textureProj"},  {"texture2DGrad", "textureGrad"},
        {"texture2DProjGrad", "textureProjGrad"}, {"texture3D", "texture"},
        {"texture3DLod", "textureLod"},    {"texture3DProj", "textureProj"},
        {"textureCube", "texture"},        {"textureCubeLod", "textureLod"},
        {"texture2DRect", "texture"},      {"texture2DRectProj", "textureProj"},
        {"texture2DRectLod", "textureLod"},
    };
    output_line(ctx, "#version 300 es");
    for (const auto& rename : renames) {
        output_line(ctx, "#define %s %s", rename[0], rename[1]);
    }
    output_line(ctx, "precision highp float;");
    output_line(ctx, "precision mediump int;");
    output_line(ctx, "precision highp sampler3D;");
    output_line(ctx, "precision highp sampler2D;");
    output_line(ctx, "precision highp samplerCube;");
    if (shader_is_vertex(ctx)) {
        output_line(ctx, "uniform vec4 vraVertexSamplerLodBias;");
    }
}

}  // namespace

void emit_GLSL_start(Context* ctx, const char* profilestr)
{
    if (!shader_is_vertex(ctx) && !shader_is_pixel(ctx)) {
        failf(ctx, "Shader type %u unsupported in this profile.", static_cast<unsigned>(ctx->shader_type));
        return;
    }
    if (std::strcmp(profilestr, "glsl") == 0) {
        // GLSL 1.10 has no centroid qualifier.
        set_glsl_flag(ctx, GLSL_FLAG_NO_CENTROID);
        set_output(ctx, SECTION_PREFLIGHT);
        output_line(ctx, "#version 110");
    } else if (std::strcmp(profilestr, "glsl120") == 0) {
        set_output(ctx, SECTION_PREFLIGHT);
        output_line(ctx, "#version 120");
    } else if (std::strcmp(profilestr, "glsles") == 0) {
        set_glsl_flag(ctx, GLSL_FLAG_ES);
        set_output(ctx, SECTION_PREFLIGHT);
        output_line(ctx, "#version 100");
        outputGlslEsPrecision(ctx);
    } else if (std::strcmp(profilestr, "glsles3") == 0) {
        set_glsl_flag(ctx, GLSL_FLAG_ES3);
        ctx->infinity_literal = "1.0e39";
        set_output(ctx, SECTION_PREFLIGHT);
        outputGlslEs3Preamble(ctx);
    } else {
        failf(ctx, "Profile '%s' unsupported or unknown.", profilestr);
        return;
    }
    set_output(ctx, SECTION_MAINLINE_INTRO);
    output_line(ctx, "void main()");
    output_line(ctx, "{");
    set_output(ctx, SECTION_MAINLINE);
    ctx->indent = 1;
}

void emit_GLSL_end(Context* ctx)
{
    if (shader_is_pixel(ctx) && !shader_version_atleast(ctx, 2, 0)) {
        set_used_register(ctx, REG_TYPE_COLOROUT, 0, true);
        output_line(ctx, "%s_oC0 = %s_r0;", ctx->shader_type_str, ctx->shader_type_str);
    }
    // That RET closed main already.
    if (ctx->previous_opcode == OPCODE_RET) {
        return;
    }
    if (shader_is_vertex(ctx) && ctx->output == ctx->sections[SECTION_MAINLINE]) {
        output_GLSL_vs_epilogue(ctx);
    }
    --ctx->indent;
    output_line(ctx, "}");
    output_blank_line(ctx);
    set_output(ctx, SECTION_SUBROUTINES);
}

void emit_GLSL_phase(Context*) {}

void emit_GLSL_global(Context* ctx, RegisterType regtype, int regnum)
{
    char reg[64];
    get_GLSL_varname_in_buf(ctx, regtype, regnum, reg, sizeof(reg));
    push_output(ctx, SECTION_GLOBALS);
    switch (regtype) {
    case REG_TYPE_TEMP: output_line(ctx, "vec4 %s;", reg); break;
    case REG_TYPE_ADDRESS:
        if (shader_is_vertex(ctx)) {
            output_line(ctx, "ivec4 %s;", reg);
        } else if (!shader_version_atleast(ctx, 1, 4)) {
            output_line(ctx, "vec4 %s;", reg);
            push_output(ctx, SECTION_MAINLINE_INTRO);
            if (glsl_is_desktop(ctx) && regnum <= 3) {
                output_line(ctx, "%s = gl_TexCoord[%d];", reg, regnum);
            } else {
                output_line(ctx, "%s = io_%i_%i;", reg, VRASHADER_USAGE_TEXCOORD, regnum);
            }
            pop_output(ctx);
        }
        break;
    case REG_TYPE_LOOP:
    case REG_TYPE_LABEL: break;
    case REG_TYPE_PREDICATE: output_line(ctx, "bvec4 %s;", reg); break;
    default: fail(ctx, "BUG: we used a register we don't know how to define."); break;
    }
    pop_output(ctx);
}

void emit_GLSL_array(Context* ctx, VariableList* var)
{
    const int base = ctx->uniform_float4_count;
    push_output(ctx, SECTION_GLOBALS);
    output_line(ctx, "#define ARRAYBASE_%d %d", var->index, base);
    pop_output(ctx);
    var->emit_position = base;
}

void emit_GLSL_const_array(Context* ctx, const ConstantsList*, int base, int size)
{
    char name[64];
    get_GLSL_const_array_varname_in_buf(ctx, base, size, name, sizeof(name));
    push_output(ctx, SECTION_GLOBALS);
    output_line(ctx, "uniform vec4 %s[%d];", name, size);
    pop_output(ctx);
}

void emit_GLSL_uniform(Context* ctx, RegisterType regtype, int regnum, const VariableList* var)
{
    char reg[64];
    char arrayname[64];
    int slot = 0;
    get_GLSL_varname_in_buf(ctx, regtype, regnum, reg, sizeof(reg));
    if (var != nullptr && var->constant != nullptr) {
        get_GLSL_const_array_varname_in_buf(ctx, var->index, var->count, arrayname, sizeof(arrayname));
        slot = regnum - var->index;
    } else {
        if (get_GLSL_uniform_type(ctx, regtype) == nullptr) {
            return;
        }
        get_GLSL_uniform_array_varname(ctx, regtype, arrayname, sizeof(arrayname));
        if (var != nullptr) {
            slot = var->emit_position + regnum - var->index;
        } else if (regtype == REG_TYPE_CONST) {
            slot = ctx->uniform_float4_count;
        } else if (regtype == REG_TYPE_CONSTINT) {
            slot = ctx->uniform_int4_count;
        } else {
            slot = ctx->uniform_bool_count;
        }
    }
    push_output(ctx, SECTION_GLOBALS);
    output_line(ctx, "#define %s %s[%d]", reg, arrayname, slot);
    pop_output(ctx);
}

void emit_GLSL_sampler(Context* ctx, int stage, int ttype, int texbem)
{
    char name[64];
    get_GLSL_varname_in_buf(ctx, REG_TYPE_SAMPLER, stage, name, sizeof(name));
    const char* type = "";
    switch (ttype) {
    case 2: type = "sampler2D"; break;
    case 3: type = "samplerCube"; break;
    case 4: type = "sampler3D"; break;
    default: fail(ctx, "BUG: used a sampler we don't know how to define."); break;
    }
    push_output(ctx, SECTION_GLOBALS);
    output_line(ctx, "uniform %s %s;", type, name);
    if (texbem) {
        char arrayname[64];
        get_GLSL_uniform_array_varname(ctx, REG_TYPE_CONST, arrayname, sizeof(arrayname));
        const int slot = ctx->uniform_float4_count;
        ctx->uniform_float4_count += 2;
        output_line(ctx, "#define %s_texbem %s[%d]", name, arrayname, slot);
        output_line(ctx, "#define %s_texbeml %s[%d]", name, arrayname, slot + 1);
    }
    pop_output(ctx);
}

namespace {

void outputGlslEpilogueFunction(Context* ctx)
{
    push_output(ctx, SECTION_SUBROUTINES);
    output_line(ctx, "void vra_vs_epilogue()");
    output_line(ctx, "{");
    ctx->indent = 1;
    output_GLSL_vs_epilogue(ctx);
    ctx->indent = 0;
    output_line(ctx, "}");
    output_blank_line(ctx);
    pop_output(ctx);
}

void outputGlslRelativeInputs(Context* ctx)
{
    const int count = shader_is_vertex(ctx) ? 16 : 10;
    push_output(ctx, SECTION_GLOBALS);
    output_line(ctx, "vec4 %s[%d];", "vertex_input_array", count);
    pop_output(ctx);
    push_output(ctx, SECTION_MAINLINE_INTRO);
    for (const RegisterList* item = ctx->attributes.next; item != nullptr; item = item->next) {
        if (item->regtype == REG_TYPE_INPUT && item->regnum < count) {
            char reg[64];
            get_GLSL_varname_in_buf(ctx, item->regtype, item->regnum, reg, sizeof(reg));
            output_line(ctx, "%s[%d] = %s;", "vertex_input_array", item->regnum, reg);
        }
    }
    pop_output(ctx);
}

void outputGlslUniformArrays(Context* ctx)
{
    const struct {
        RegisterType type;
        int count;
    } arrays[] = {{REG_TYPE_CONST, ctx->uniform_float4_count},
                  {REG_TYPE_CONSTINT, ctx->uniform_int4_count},
                  {REG_TYPE_CONSTBOOL, ctx->uniform_bool_count}};
    for (const auto& array : arrays) {
        if (array.count > 0) {
            char name[64];
            get_GLSL_uniform_array_varname(ctx, array.type, name, sizeof(name));
            output_line(ctx, "uniform %s %s[%d];", get_GLSL_uniform_type(ctx, array.type), name, array.count);
        }
    }
}

}  // namespace

void emit_GLSL_finalize(Context* ctx)
{
    push_output(ctx, SECTION_GLOBALS);
    output_blank_line(ctx);
    pop_output(ctx);
    if (glsl_flag(ctx, GLSL_FLAG_EPILOGUE)) {
        outputGlslEpilogueFunction(ctx);
    }
    if (ctx->uses_relative_input) {
        outputGlslRelativeInputs(ctx);
    }
    push_output(ctx, SECTION_PREFLIGHT);
    outputGlslUniformArrays(ctx);
    if (shader_is_vertex(ctx)) {
        output_line(ctx, "uniform vec2 vraPixelCenter;");
        output_line(ctx, "uniform float vpFlip;");
    }
    if (glsl_flag(ctx, GLSL_FLAG_FLT_MAX)) {
        output_line(ctx, "const float FLT_MAX = 1e38;");
    }
    pop_output(ctx);
}

char* get_GLSL_varname(Context* ctx, RegisterType regtype, int regnum)
{
    char name[64];
    get_GLSL_varname_in_buf(ctx, regtype, regnum, name, sizeof(name));
    return StrDup(ctx, name);
}

char* get_GLSL_const_array_varname(Context* ctx, int base, int size)
{
    char name[64];
    get_GLSL_const_array_varname_in_buf(ctx, base, size, name, sizeof(name));
    return StrDup(ctx, name);
}

}  // namespace VRA::Shader
