#include "framework/shader_translator/GlslInstructions.h"

#include "framework/shader_translator/EmitterServices.h"
#include "framework/shader_translator/GlslText.h"
#include "framework/shader_translator/RegisterLists.h"

namespace VRA::Shader {

namespace {

constexpr int textureType2D = 2;
constexpr int textureTypeCube = 3;
constexpr int textureTypeVolume = 4;

struct GlslTexText {
    char text[128];
};

GlslTexText glslTexSource(Context* ctx, size_t idx, int mask)
{
    GlslTexText operand;
    make_GLSL_srcarg_string(ctx, idx, mask, operand.text, sizeof(operand.text));
    return operand;
}

GlslTexText glslTexName(Context* ctx, RegisterType regtype, int regnum)
{
    GlslTexText name;
    get_GLSL_varname_in_buf(ctx, regtype, regnum, name.text, sizeof(name.text));
    return name;
}

// S: the sampler whose number is the destination register's number.
GlslTexText glslDestSampler(Context* ctx)
{
    return glslTexName(ctx, REG_TYPE_SAMPLER, ctx->dest_arg.regnum);
}

GlslTexText glslDest(Context* ctx)
{
    return glslTexName(ctx, ctx->dest_arg.regtype, ctx->dest_arg.regnum);
}

GlslTexText glslTexReg(Context* ctx, int regnum)
{
    return glslTexName(ctx, REG_TYPE_TEXTURE, regnum);
}

// The texture type of a sampler record, 0 when the sampler has none.
int glslSamplerType(const Context* ctx, int regnum)
{
    const RegisterList* sampler = reglist_find(&ctx->samplers, REG_TYPE_SAMPLER, regnum);
    return sampler == nullptr ? 0 : static_cast<int>(sampler->index);
}

bool glslSamplerDeclared(const Context* ctx, int regnum)
{
    return reglist_find(&ctx->samplers, REG_TYPE_SAMPLER, regnum) != nullptr;
}

void emitGlslTexreg2(Context* ctx, char first, char second)
{
    const GlslTexText sampler = glslDestSampler(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0xF);
    output_GLSL_assign(ctx, 512, "texture2D(%s, vec2((%s).%c, (%s).%c))", sampler.text, s0.text, first, s0.text,
                       second);
}

// The three-row products shared by TEXM3X3, TEXM3X3TEX and the SPEC forms.
struct GlslTexm3x3Names {
    GlslTexText dst0, src0, dst1, src1, reg, src2;
};

GlslTexm3x3Names glslTexm3x3Names(Context* ctx)
{
    return {glslTexReg(ctx, ctx->texm3x3pad_dst0), glslTexReg(ctx, ctx->texm3x3pad_src0),
            glslTexReg(ctx, ctx->texm3x3pad_dst1), glslTexReg(ctx, ctx->texm3x3pad_src1),
            glslDest(ctx),                          glslTexReg(ctx, ctx->source_args[0].regnum)};
}

const char* glslTexm3x3Function(const Context* ctx)
{
    return glslSamplerType(ctx, ctx->dest_arg.regnum) == textureTypeCube ? "Cube" : "3D";
}

void emitGlslTexm3x3Spec(Context* ctx, const char* eyeray)
{
    output_GLSL_reflection_helper(ctx);
    const GlslTexText sampler = glslDestSampler(ctx);
    const GlslTexm3x3Names n = glslTexm3x3Names(ctx);
    output_GLSL_assign(ctx, 512,
                       "texture%s(%s, TEXM3X3SPEC_reflection(vec3(dot(%s.xyz, %s.xyz), dot(%s.xyz, %s.xyz), "
                       "dot(%s.xyz, %s.xyz)),%s))",
                       glslTexm3x3Function(ctx), sampler.text, n.dst0.text, n.src0.text, n.dst1.text, n.src1.text,
                       n.reg.text, n.src2.text, eyeray);
}

// The sampler named by s1 (shader model 2 and later) and its type; false after failing.
bool glslSourceSampler(Context* ctx, const char* undeclared, GlslTexText* name, int* type)
{
    const SourceArgInfo& s1 = ctx->source_args[1];
    if (!glslSamplerDeclared(ctx, s1.regnum)) {
        fail(ctx, undeclared);
        return false;
    }
    *name = glslTexName(ctx, s1.regtype, s1.regnum);
    *type = glslSamplerType(ctx, s1.regnum);
    return true;
}

void emitGlslTexldPs1(Context* ctx)
{
    const int type = glslSamplerType(ctx, ctx->dest_arg.regnum);
    const GlslTexText sampler = glslDestSampler(ctx);
    const GlslTexText reg = glslDest(ctx);
    if (type == textureType2D) {
        output_GLSL_assign(ctx, 128, "texture2D(%s, %s.xy)", sampler.text, reg.text);
    } else if (type == textureTypeCube) {
        output_GLSL_assign(ctx, 128, "textureCube(%s, %s.xyz)", sampler.text, reg.text);
    } else if (type == textureTypeVolume) {
        output_GLSL_assign(ctx, 128, "texture3D(%s, %s.xyz)", sampler.text, reg.text);
    } else {
        fail(ctx, "unexpected texture type");
    }
}

void emitGlslTexldPs14(Context* ctx)
{
    if (!glslSamplerDeclared(ctx, ctx->dest_arg.regnum)) {
        fail(ctx, "ps_1_4 TEXLD using undeclared sampler");
        return;
    }
    const int type = glslSamplerType(ctx, ctx->dest_arg.regnum);
    const GlslTexText sampler = glslDestSampler(ctx);
    const char* function = nullptr;
    int mask = 0x7;
    if (type == textureType2D) {
        function = "texture2D";
        mask = 0x3;
    } else if (type == textureTypeCube) {
        function = "textureCube";
    } else if (type == textureTypeVolume) {
        function = "texture3D";
    } else {
        fail(ctx, "unknown ps_1_4 texture type");
        return;
    }
    const GlslTexText s0 = glslTexSource(ctx, 0, mask);
    output_GLSL_assign(ctx, 256, "%s(%s, %s)", function, sampler.text, s0.text);
}

void emitGlslTexldSm2(Context* ctx)
{
    GlslTexText sampler;
    int type = 0;
    if (!glslSourceSampler(ctx, "TEXLD using undeclared sampler", &sampler, &type)) {
        return;
    }
    const bool projected = ctx->instruction_controls == 1;
    const bool biased = ctx->instruction_controls == 2;
    const char* function = nullptr;
    int mask = 0x7;
    const char* divide = "";
    GlslTexText divisor{};
    if (type == textureType2D) {
        function = projected ? "texture2DProj" : "texture2D";
        mask = projected ? 0xF : 0x3;
    } else if (type == textureTypeVolume) {
        function = projected ? "texture3DProj" : "texture3D";
        mask = projected ? 0xF : 0x7;
    } else if (type == textureTypeCube) {
        function = "textureCube";
        if (projected) {
            divide = " / ";
            divisor = glslTexSource(ctx, 0, 0x8);
        }
    } else {
        fail(ctx, "unknown texture type");
        return;
    }
    const GlslTexText s0 = glslTexSource(ctx, 0, mask);
    GlslTexText bias{};
    if (biased) {
        bias = glslTexSource(ctx, 0, 0x8);
    }
    char swizzle[6];
    make_GLSL_swizzle_string(swizzle, sizeof(swizzle), ctx->source_args[1].swizzle, ctx->dest_arg.writemask);
    output_GLSL_assign(ctx, 256, "%s(%s, %s%s%s%s%s)%s", function, sampler.text, s0.text, divide, divisor.text,
                       biased ? ", " : "", bias.text, swizzle);
}

}  // namespace

void emit_GLSL_TEXLD(Context* ctx)
{
    if (!shader_version_atleast(ctx, 1, 4)) {
        emitGlslTexldPs1(ctx);
    } else if (!shader_version_atleast(ctx, 2, 0)) {
        emitGlslTexldPs14(ctx);
    } else {
        emitGlslTexldSm2(ctx);
    }
}

void emit_GLSL_TEXLDD(Context* ctx)
{
    GlslTexText sampler;
    int type = 0;
    if (!glslSourceSampler(ctx, "TEXLDD using undeclared sampler", &sampler, &type)) {
        return;
    }
    const char* function = nullptr;
    int mask = 0x7;
    if (type == textureType2D) {
        function = "texture2D";
        mask = 0x3;
    } else if (type == textureTypeCube) {
        function = "textureCube";
    } else if (type == textureTypeVolume) {
        function = "texture3D";
    } else {
        fail(ctx, "unknown texture type");
        return;
    }
    output_GLSL_lod_extensions(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, mask);
    const GlslTexText s2 = glslTexSource(ctx, 2, mask);
    const GlslTexText s3 = glslTexSource(ctx, 3, mask);
    char swizzle[6];
    make_GLSL_swizzle_string(swizzle, sizeof(swizzle), ctx->source_args[1].swizzle, ctx->dest_arg.writemask);
    output_GLSL_assign(ctx, 256, "%sGrad(%s, %s, %s, %s)%s", function, sampler.text, s0.text, s2.text, s3.text,
                       swizzle);
}

void emit_GLSL_TEXLDL(Context* ctx)
{
    GlslTexText sampler;
    int type = 0;
    if (!glslSourceSampler(ctx, "TEXLDL using undeclared sampler", &sampler, &type)) {
        return;
    }
    const int number = ctx->source_args[1].regnum;
    const char* bias = "";
    const char* component = "";
    if (shader_is_vertex(ctx) && glsl_flag(ctx, GLSL_FLAG_ES3)) {
        if (number > 3) {
            fail(ctx, "TEXLDL vertex sampler is outside XNA's four-slot range");
            return;
        }
        static const char* const components[] = {".x", ".y", ".z", ".w"};
        bias = " + vraVertexSamplerLodBias";
        component = components[number];
    }
    const char* function = nullptr;
    const char* coordinates = "xyz";
    if (type == textureType2D) {
        function = "texture2DLod";
        coordinates = "xy";
    } else if (type == textureTypeVolume) {
        function = "texture3DLod";
    } else if (type == textureTypeCube) {
        function = "textureCubeLod";
    } else {
        fail(ctx, "unknown texture type");
        return;
    }
    output_GLSL_lod_extensions(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0xF);
    char swizzle[6];
    make_GLSL_swizzle_string(swizzle, sizeof(swizzle), ctx->source_args[1].swizzle, ctx->dest_arg.writemask);
    output_GLSL_assign(ctx, 256, "%s(%s, %s.%s, %s.w%s%s)%s", function, sampler.text, s0.text, coordinates, s0.text,
                       bias, component, swizzle);
}

void emit_GLSL_TEXCRD(Context* ctx)
{
    if (shader_version_atleast(ctx, 1, 4)) {
        GlslTexText s0 = glslTexSource(ctx, 0, ctx->dest_arg.writemask);
        output_GLSL_assign(ctx, 256, "%s", s0.text);
        return;
    }
    const int number = ctx->dest_arg.regnum;
    if (glsl_is_desktop(ctx) && number <= 3) {
        output_GLSL_assign(ctx, 128, "gl_TexCoord[%d]", number);
    } else {
        output_GLSL_assign(ctx, 128, "io_%i_%i", VRASHADER_USAGE_TEXCOORD, number);
    }
}

void emit_GLSL_TEXKILL(Context* ctx)
{
    const GlslTexText reg = glslDest(ctx);
    if (!ctx->predicated) {
        output_line(ctx, "if (any(lessThan(%s.xyz, vec3(0.0)))) discard;", reg.text);
        return;
    }
    output_line(ctx, "{");
    ++ctx->indent;
    output_GLSL_predicate_line(ctx);
    output_line(ctx,
                "if ((vra_predicate.x && (%s.x < 0.0)) || (vra_predicate.y && (%s.y < 0.0)) || (vra_predicate.z && "
                "(%s.z < 0.0))) discard;",
                reg.text, reg.text, reg.text);
    --ctx->indent;
    output_line(ctx, "}");
}

void emit_GLSL_TEXBEM(Context* ctx)
{
    const GlslTexText s = glslDestSampler(ctx);
    const GlslTexText reg = glslDest(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0x7);
    output_GLSL_assign(ctx, 512,
                       "texture2D(%s, vec2(%s.x + (%s_texbem.x * %s.x) + (%s_texbem.z * %s.y), %s.y + "
                       "(%s_texbem.y * %s.x) + (%s_texbem.w * %s.y)))",
                       s.text, reg.text, s.text, s0.text, s.text, s0.text, reg.text, s.text, s0.text, s.text, s0.text);
}

void emit_GLSL_TEXBEML(Context* ctx)
{
    const GlslTexText s = glslDestSampler(ctx);
    const GlslTexText reg = glslDest(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0x7);
    output_GLSL_assign(ctx, 512,
                       "(texture2D(%s, vec2(%s.x + (%s_texbem.x * %s.x) + (%s_texbem.z * %s.y), %s.y + "
                       "(%s_texbem.y * %s.x) + (%s_texbem.w * %s.y)))) * ((%s.z * %s_texbeml.x) + %s_texbeml.y)",
                       s.text, reg.text, s.text, s0.text, s.text, s0.text, reg.text, s.text, s0.text, s.text, s0.text,
                       s0.text, s.text, s.text);
}

void emit_GLSL_BEM(Context* ctx)
{
    const GlslTexText s = glslDestSampler(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0x3);
    const GlslTexText s1 = glslTexSource(ctx, 1, 0x3);
    output_GLSL_assign(ctx, 512,
                       "vec2(%s.x + (%s_texbem.x * %s.x) + (%s_texbem.z * %s.y), %s.y + (%s_texbem.y * %s.x) + "
                       "(%s_texbem.w * %s.y))",
                       s0.text, s.text, s1.text, s.text, s1.text, s0.text, s.text, s1.text, s.text, s1.text);
}

void emit_GLSL_TEXREG2AR(Context* ctx) { emitGlslTexreg2(ctx, 'w', 'x'); }
void emit_GLSL_TEXREG2GB(Context* ctx) { emitGlslTexreg2(ctx, 'y', 'z'); }

void emit_GLSL_TEXREG2RGB(Context* ctx)
{
    const int type = glslSamplerType(ctx, ctx->dest_arg.regnum);
    const char* function = nullptr;
    const char* components = "xyz";
    if (type == textureType2D) {
        function = "2D";
        components = "xy";
    } else if (type == textureTypeCube) {
        function = "Cube";
    } else if (type == textureTypeVolume) {
        function = "3D";
    } else {
        // A guessed 2D lookup with three coordinates would not compile.
        fail(ctx, "unexpected texture type");
        return;
    }
    const GlslTexText s = glslDestSampler(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0xF);
    output_GLSL_assign(ctx, 512, "texture%s(%s, (%s).%s)", function, s.text, s0.text, components);
}

void emit_GLSL_TEXDP3(Context* ctx)
{
    const GlslTexText t = glslTexReg(ctx, ctx->dest_arg.regnum);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0xF);
    output_GLSL_assign(ctx, 512, "vec4(dot(%s.xyz, (%s).xyz))", t.text, s0.text);
}

void emit_GLSL_TEXDP3TEX(Context* ctx)
{
    const GlslTexText s = glslDestSampler(ctx);
    const GlslTexText t = glslTexReg(ctx, ctx->dest_arg.regnum);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0xF);
    output_GLSL_assign(ctx, 512, "texture2D(%s, vec2(dot(%s.xyz, (%s).xyz), 0.0))", s.text, t.text, s0.text);
}

void emit_GLSL_TEXM3X2PAD(Context* ctx)
{
    const GlslTexText reg = glslDest(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0xF);
    output_line(ctx, "float texm3x2pad%d = dot(%s.xyz, (%s).xyz);", ctx->dest_arg.regnum, reg.text, s0.text);
}

void emit_GLSL_TEXM3X2TEX(Context* ctx)
{
    if (ctx->texm3x2pad_src0 == -1) {
        return;
    }
    const GlslTexText s = glslDestSampler(ctx);
    const GlslTexText padSrc = glslTexReg(ctx, ctx->texm3x2pad_src0);
    const GlslTexText padDst = glslTexReg(ctx, ctx->texm3x2pad_dst0);
    const GlslTexText src = glslTexReg(ctx, ctx->source_args[0].regnum);
    const GlslTexText reg = glslDest(ctx);
    output_GLSL_assign(ctx, 512, "texture2D(%s, vec2(dot(%s.xyz, %s.xyz), dot(%s.xyz, %s.xyz)))", s.text,
                       padSrc.text, padDst.text, src.text, reg.text);
}

void emit_GLSL_TEXM3X2DEPTH(Context* ctx)
{
    if (ctx->texm3x2pad_src0 == -1) {
        return;
    }
    const int number = ctx->dest_arg.regnum;
    const GlslTexText reg = glslDest(ctx);
    const GlslTexText s0 = glslTexSource(ctx, 0, 0xF);
    output_line(ctx, "float texm3x2denominator%d = dot(%s.xyz, (%s).xyz);", number, reg.text, s0.text);
    output_line(ctx, "gl_FragDepth = (texm3x2denominator%d == 0.0) ? 1.0 : (texm3x2pad%d / texm3x2denominator%d);",
                number, ctx->texm3x2pad_dst0, number);
}

void emit_GLSL_TEXM3X3(Context* ctx)
{
    if (ctx->texm3x3pad_src1 == -1) {
        return;
    }
    const GlslTexm3x3Names n = glslTexm3x3Names(ctx);
    output_GLSL_assign(ctx, 512, "vec4(dot(%s.xyz, %s.xyz), dot(%s.xyz, %s.xyz), dot(%s.xyz, %s.xyz), 1.0)",
                       n.dst0.text, n.src0.text, n.dst1.text, n.src1.text, n.reg.text, n.src2.text);
}

void emit_GLSL_TEXM3X3TEX(Context* ctx)
{
    if (ctx->texm3x3pad_src1 == -1) {
        return;
    }
    const GlslTexText s = glslDestSampler(ctx);
    const GlslTexm3x3Names n = glslTexm3x3Names(ctx);
    output_GLSL_assign(ctx, 512, "texture%s(%s, vec3(dot(%s.xyz, %s.xyz), dot(%s.xyz, %s.xyz), dot(%s.xyz, %s.xyz)))",
                       glslTexm3x3Function(ctx), s.text, n.dst0.text, n.src0.text, n.dst1.text, n.src1.text,
                       n.reg.text, n.src2.text);
}

void emit_GLSL_TEXM3X3SPEC(Context* ctx)
{
    if (ctx->texm3x3pad_src1 == -1) {
        return;
    }
    const SourceArgInfo& s1 = ctx->source_args[1];
    const GlslTexText eye = glslTexName(ctx, s1.regtype, s1.regnum);
    char eyeray[160];
    glsl_format(ctx, eyeray, sizeof(eyeray), "%s.xyz", eye.text);
    emitGlslTexm3x3Spec(ctx, eyeray);
}

void emit_GLSL_TEXM3X3VSPEC(Context* ctx)
{
    if (ctx->texm3x3pad_src1 == -1) {
        return;
    }
    const GlslTexText dst0 = glslTexReg(ctx, ctx->texm3x3pad_dst0);
    const GlslTexText dst1 = glslTexReg(ctx, ctx->texm3x3pad_dst1);
    const GlslTexText reg = glslDest(ctx);
    char eyeray[420];
    glsl_format(ctx, eyeray, sizeof(eyeray), " vec3(%s.w, %s.w, %s.w)", dst0.text, dst1.text, reg.text);
    emitGlslTexm3x3Spec(ctx, eyeray);
}

void emit_GLSL_TEXDEPTH(Context* ctx)
{
    const GlslTexText reg = glslDest(ctx);
    output_line(ctx, "gl_FragDepth = (%s.y == 0.0) ? 1.0 : (%s.x / %s.y);", reg.text, reg.text, reg.text);
}

}  // namespace VRA::Shader
