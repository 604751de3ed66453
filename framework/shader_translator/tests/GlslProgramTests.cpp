#include "framework/shader_translator/tests/GlslValidator.h"
#include "framework/shader_translator/tests/ParsedShader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using VraShaderTest::ParsedShader;

struct GlslResult {
    std::string text;
    std::string errors;
};

GlslResult translateGlsl(const std::string& assembly, const char* profile)
{
    const ParsedShader shader(assembly, profile);
    GlslResult result;
    result.errors = shader.allErrors();
    if (shader.data().output != nullptr) {
        result.text.assign(shader.data().output, static_cast<size_t>(shader.data().output_len));
    }
    return result;
}

// Lines without their leading tabs.
std::vector<std::string> glslLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(line.substr(line.find_first_not_of('\t') == std::string::npos ? line.size()
                                                                                       : line.find_first_not_of('\t')));
    }
    return lines;
}

// Whether the lines appear consecutively (ignoring indentation).
bool hasGlslLines(const std::string& text, const std::vector<std::string>& expected)
{
    const std::vector<std::string> lines = glslLines(text);
    for (size_t i = 0; i + expected.size() <= lines.size(); ++i) {
        bool match = true;
        for (size_t k = 0; k < expected.size() && match; ++k) {
            match = lines[i + k] == expected[k];
        }
        if (match) {
            return true;
        }
    }
    return false;
}

bool isVertexAssembly(const std::string& assembly)
{
    return assembly.find("vs_") < assembly.find("ps_");
}

// A translated program: it must parse without errors, compile, and hold the lines.
struct GlslCase {
    const char* profile;
    const char* assembly;
    std::vector<std::string> lines;
};

void expectGlslCases(const std::vector<GlslCase>& cases)
{
    for (const GlslCase& c : cases) {
        const GlslResult r = translateGlsl(c.assembly, c.profile);
        ASSERT_EQ(r.errors, "") << c.profile << "\n" << c.assembly;
        EXPECT_TRUE(hasGlslLines(r.text, c.lines)) << c.profile << "\n" << c.lines[0] << "\n" << r.text;
        VRA_EXPECT_GLSL_COMPILES(r.text, isVertexAssembly(c.assembly));
    }
}

const char* const vsPassThrough = "vs_2_0\ndcl_position0 v0\nmov oPos, v0\n";
const char* const psPassThrough = "ps_2_0\ndcl v0\nmov oC0, v0\n";

TEST(GlslProgram, ProfilePreambles)
{
    expectGlslCases({
        {"glsl", vsPassThrough, {"#version 110"}},
        {"glsl120", psPassThrough, {"#version 120"}},
        {"glsles", psPassThrough,
         {"#version 100", "#ifdef GL_FRAGMENT_PRECISION_HIGH", "precision highp float;", "#else",
          "precision mediump float;", "#endif", "precision mediump int;"}},
        {"glsles", vsPassThrough, {"#version 100", "precision highp float;", "precision mediump int;"}},
        {"glsles3", vsPassThrough,
         {"precision highp samplerCube;", "uniform vec4 vraVertexSamplerLodBias;"}},
        {"glsles3", vsPassThrough, {"#version 300 es", "#define texture2D texture", "#define texture2DLod textureLod"}},
    });
    const GlslResult pixel = translateGlsl(psPassThrough, "glsles3");
    EXPECT_EQ(pixel.text.find("vraVertexSamplerLodBias"), std::string::npos);
}

TEST(GlslProgram, PixelShaderOneEndsWithColourAndReadsTextureCoordinates)
{
    const char* ps11 = "ps_1_1\ntexcoord t0\nmov r0, t0\n";
    expectGlslCases({
        {"glsl120", ps11, {"ps_oC0 = ps_r0;", "}"}},
        {"glsl120", ps11, {"void main()", "{", "ps_t0 = gl_TexCoord[0];"}},
        {"glsles3", ps11, {"void main()", "{", "ps_t0 = io_5_0;"}},
        {"glsles3", ps11, {"vec4 ps_t0;"}},
    });
}

TEST(GlslProgram, VertexEpilogueInlineOrAsFunctionAfterRet)
{
    const char* withLabel = "vs_2_0\ndcl_position0 v0\nmov oPos, v0\ncall l1\nret\nlabel l1\nmov r0, v0\nret\n";
    const GlslResult called = translateGlsl(withLabel, "glsl120");
    ASSERT_EQ(called.errors, "");
    EXPECT_TRUE(hasGlslLines(called.text, {"vs_l1();", "vra_vs_epilogue();", "}"})) << called.text;
    EXPECT_TRUE(hasGlslLines(called.text, {"void vs_l1();"})) << called.text;
    // The label body and the epilogue function come before main.
    const size_t body = called.text.find("void vs_l1()\n");
    const size_t epilogue = called.text.find("void vra_vs_epilogue()");
    const size_t main = called.text.find("void main()");
    EXPECT_LT(body, epilogue);
    EXPECT_LT(epilogue, main);
    VRA_EXPECT_GLSL_COMPILES(called.text, true);

    const GlslResult inlined = translateGlsl(vsPassThrough, "glsl120");
    EXPECT_TRUE(hasGlslLines(inlined.text, {"gl_Position.z = gl_Position.z * 2.0 - gl_Position.w;", "}"}));
    EXPECT_EQ(inlined.text.find("vra_vs_epilogue"), std::string::npos);

    const GlslResult uncalled =
        translateGlsl("vs_2_0\ndcl_position0 v0\nmov oPos, v0\nret\nlabel l3\nmov r0, v0\nret\n", "glsl120");
    ASSERT_EQ(uncalled.errors, "");
    EXPECT_EQ(uncalled.text.find("vs_l3"), std::string::npos) << uncalled.text;
    VRA_EXPECT_GLSL_COMPILES(uncalled.text, true);
}

TEST(GlslProgram, ConstantsDefinitionsAndSamplers)
{
    expectGlslCases({
        {"glsl120", "ps_2_0\ndef c0, 1, 0.5, 0, -2\nmov oC0, c0\n",
         {"const vec4 ps_c0 = vec4(1.0, 0.5, 0.0, -2.0);"}},
        {"glsl120", "vs_2_0\ndcl_position0 v0\ndef c3, 1, 2, 3, 4\nadd oPos, v0, c3\n",
         {"#undef vs_c3", "#define vs_c3 vec4(1.0, 2.0, 3.0, 4.0)"}},
        {"glsles3", "vs_2_0\ndefi i0, 3, 0, 1, 0\ndefb b0, true\ndcl_position0 v0\nmov oPos, v0\n",
         {"const ivec4 vs_i0 = ivec4(3, 0, 1, 0);", "const bool vs_b0 = true;"}},
    });
}

TEST(GlslProgram, InfiniteDefinitionsNeedALiteral)
{
    const char* infinite = "ps_2_0\ndef c0, 1, 0, 0, 0\n.word 0x05000051, 0xA00F0001, 0x7F800000, 0xFF800000, 0, 0\n"
                           "add r0, c0, c1\nmov oC0, r0\n";
    const GlslResult es3 = translateGlsl(infinite, "glsles3");
    ASSERT_EQ(es3.errors, "");
    EXPECT_TRUE(hasGlslLines(es3.text, {"const vec4 ps_c1 = vec4(1.0e39, -1.0e39, 0.0, 0.0);"})) << es3.text;
    VRA_EXPECT_GLSL_COMPILES(es3.text, false);
    EXPECT_NE(translateGlsl(infinite, "glsl120").errors, "");
}

TEST(GlslInstructions, StatementsOfArithmeticAndModifiers)
{
    expectGlslCases({
        {"glsl120", "vs_2_0\ndcl_position0 v0\nmov r1, c0\nmov r2, c1\nadd r0.xy, r1, r2\nmov oPos, r0\n",
         {"vs_r0.xy = vs_r1.xy + vs_r2.xy;"}},
        {"glsles3", "ps_2_0\nmov r1, c0\nmov r2, c1\nmul_sat r0, r1, r2\nmov oC0, r0\n",
         {"ps_r0 = clamp(ps_r1 * ps_r2, vec4(0.0), vec4(1.0));"}},
        {"glsl120", "ps_2_0\nmov r1, c0\nmov r2, c1\nmov r0, c2\nmul_sat r0.w, r1, r2\nmov oC0, r0\n",
         {"ps_r0.w = clamp(ps_r1.w * ps_r2.w, 0.0, 1.0);"}},
        {"glsl120", "ps_1_1\ntexcoord t0\ntexcoord t1\nmad_x2 r0.rgb, t0, t1, v0\n+mov r0.a, v0\n",
         {"ps_r0.xyz = ((ps_t0.xyz * ps_t1.xyz) + ps_v0.xyz) * 2.0;"}},
        {"glsl120", "ps_1_1\ntexcoord t0\nadd r0.rgb, t0_bias, v0\n+mov r0.a, v0\n",
         {"ps_r0.xyz = (ps_t0.xyz - 0.5) + ps_v0.xyz;"}},
        {"glsl120", "ps_1_1\ntexcoord t0\nmov r0, t0_bx2\n", {"ps_r0 = ((ps_t0 - 0.5) * 2.0);"}},
        {"glsles", "vs_2_0\ndcl_position0 v0\nmov r1, c0\nmov r0, c1\nrcp r0.y, r1.x\nmov oPos, r0\n",
         {"vs_r0.y = ((vs_r1.x == 0.0) ? FLT_MAX : 1.0 / vs_r1.x);"}},
        {"glsl120", "vs_3_0\ndcl_position0 o0\nmov r1, c0\nmov r0, c1\nsincos r0.xy, r1.x\nmov o0, r0\n",
         {"vs_r0.xy = vec2(cos(vs_r1.x), sin(vs_r1.x));"}},
        {"glsl120", "vs_2_0\ndcl_position0 v0\nmov r1, c0\nmov r0, c1\nexpp r0.x, r1.x\nmov oPos, r0\n",
         {"vs_r0.x = exp2(vs_r1.x);"}},
        {"glsl120", "vs_1_1\ndcl_position0 v0\nmov r1, c0\nexpp r0, r1.x\nmov oPos, r0\n",
         {"{", "vec4 vra_expp_result = vec4(exp2(floor(vs_r1.x)), vs_r1.x - floor(vs_r1.x), exp2(vs_r1.x), 1.0);",
          "vs_r0 = vra_expp_result;", "}"}},
        {"glsl120", "ps_2_0\nmov r1, c0\nmov r2, c1\nmov r3, c2\ncmp r0, r1.xxyy, r2, r3\nmov oC0, r0\n",
         {"ps_r0.xy = ((ps_r1.x >= 0.0) ? ps_r2.xy : ps_r3.xy);",
          "ps_r0.zw = ((ps_r1.y >= 0.0) ? ps_r2.zw : ps_r3.zw);"}},
        {"glsl", "vs_1_1\ndcl_position0 v0\nlit r0, v0\nmov oPos, r0\n", {"vec4 LIT(const vec4 src)"}},
        {"glsl120", "vs_2_0\ndcl_position0 v0\nnrm r0, v0\nm3x3 r1.xyz, v0, c4\nmov r0.w, r1.x\nmov oPos, r0\n",
         {"vs_r1.xyz = vec3(dot(vs_v0.xyz, vs_c4.xyz), dot(vs_v0.xyz, vs_c5.xyz), dot(vs_v0.xyz, vs_c6.xyz));"}},
    });
    const GlslResult rcp =
        translateGlsl("vs_2_0\ndcl_position0 v0\nmov r1, c0\nrcp r0, r1.x\nmov oPos, r0\n", "glsl120");
    EXPECT_TRUE(hasGlslLines(rcp.text, {"uniform float vpFlip;", "const float FLT_MAX = 1e38;", "vec4 vs_r0;"}))
        << rcp.text;
}

TEST(GlslInstructions, PredicatedWritesGoThroughABlock)
{
    const char* predicated = "vs_2_x\ndcl_position0 v0\nmov r1, c0\nmov r2, c1\nmov r0, c2\n"
                             "setp_gt p0, r1, r2\n(p0.y) add r0.xz, r1, r2\nmov oPos, r0\n";
    expectGlslCases({
        {"glsl120", predicated,
         {"{", "bvec4 vra_predicate = vs_p0.yyyy;", "vec2 vra_predicated_result = vs_r1.xz + vs_r2.xz;",
          "if (vra_predicate.x) vs_r0.x = vra_predicated_result.x;",
          "if (vra_predicate.z) vs_r0.z = vra_predicated_result.y;", "}", ""}},
        {"glsl120", "vs_2_x\ndcl_position0 v0\nmov r1, c0\nmov r2, c1\nmov r0, c2\nsetp_gt p0, r1, r2\n"
                    "(!p0) add r0.xz, r1, r2\nmov oPos, r0\n",
         {"bvec4 vra_predicate = not(vs_p0);"}},
        {"glsl120", predicated, {"vs_p0 = greaterThan(vs_r1, vs_r2);"}},
    });
}

TEST(GlslInstructions, FlowControlBlocks)
{
    expectGlslCases({
        {"glsl120",
         "vs_3_0\ndcl_position0 o0\ndefi i0, 4, 0, 1, 0\nmov r0, c0\nloop aL, i0\ncall l1\nendloop\n"
         "mov o0, r0\nret\nlabel l1\nadd r0, r0, c1\nret\n",
         {"vs_l1(aL);"}},
        {"glsl120",
         "vs_3_0\ndcl_position0 o0\ndefi i0, 4, 0, 1, 0\nmov r0, c0\nloop aL, i0\ncall l1\nendloop\n"
         "mov o0, r0\nret\nlabel l1\nadd r0, r0, c1\nret\n",
         {"void vs_l1(int aL);"}},
        {"glsles3",
         "vs_3_0\ndcl_position0 o0\ndefi i0, 2, 0, 1, 0\nmov r0, c0\nrep i0\nrep i0\nadd r0, r0, c1\n"
         "endrep\nendrep\nmov o0, r0\n",
         {"for (int rep1 = 0; rep1 < vs_i0.x; rep1++) {", "for (int rep2 = 0; rep2 < vs_i0.x; rep2++) {"}},
        {"glsl120",
         "ps_3_0\nmov r0, c0\nif_gt r0.x, c1.x\nmov r0, c1\nelse\nmov r0, c2\nendif\nmov oC0, r0\n",
         {"if (ps_r0.x > ps_c1.x) {", "ps_r0 = ps_c1;", "} else {", "ps_r0 = ps_c2;", "}"}},
    });
}

TEST(GlslInstructions, TextureSampling)
{
    expectGlslCases({
        {"glsl120", "ps_2_0\ndcl t0\ndcl_cube s0\ntexldp r0, t0, s0\nmov oC0, r0\n",
         {"ps_r0 = textureCube(ps_s0, ps_t0.xyz / ps_t0.w);"}},
        {"glsles3", "ps_2_0\ndcl t0\ndcl_2d s0\ntexldb r0, t0, s0\nmov oC0, r0\n",
         {"ps_r0 = texture2D(ps_s0, ps_t0.xy, ps_t0.w);"}},
        {"glsles3", "vs_3_0\ndcl_position0 o0\ndcl_2d s2\nmov r0, c0\ntexldl r1, r0, s2\nmov o0, r1\n",
         {"vs_r1 = texture2DLod(vs_s2, vs_r0.xy, vs_r0.w + vraVertexSamplerLodBias.z);"}},
        {"glsl120", "vs_3_0\ndcl_position0 o0\ndcl_2d s2\nmov r0, c0\ntexldl r1, r0, s2\nmov o0, r1\n",
         {"vs_r1 = texture2DLod(vs_s2, vs_r0.xy, vs_r0.w);"}},
        {"glsl120", "ps_3_0\ndcl_texcoord0 v0\ndcl_2d s0\ntexldd r0, v0, s0, v0, v0\nmov oC0, r0\n",
         {"ps_r0 = texture2DGrad(ps_s0, ps_v0.xy, ps_v0.xy, ps_v0.xy);"}},
        {"glsl120", "ps_3_0\ndcl_texcoord0 v0\ndcl_2d s0\ntexldd r0, v0, s0, v0, v0\nmov oC0, r0\n",
         {"#if GL_ARB_shader_texture_lod", "#extension GL_ARB_shader_texture_lod : enable"}},
    });
}

TEST(GlslAttributes, VaryingsPerProfile)
{
    expectGlslCases({
        {"glsles3", psPassThrough, {"centroid in highp vec4 vra_centroid_10_0;", "#define ps_v0 vra_centroid_10_0"}},
        {"glsles", psPassThrough, {"varying highp vec4 vra_centroid_10_0;", "#define ps_v0 vra_centroid_10_0"}},
        {"glsl120", "ps_2_0\ndcl t0\nmov oC0, t0\n", {"#define ps_t0 gl_TexCoord[0]"}},
        {"glsles3", "vs_2_0\ndcl_position0 v0\nmov oPos, v0\nmov oD0, v0\n",
         {"#ifdef VRA_CENTROID_10_0", "centroid out highp vec4 vra_centroid_10_0;",
          "#define vs_oD0 vra_centroid_10_0", "#else", "out highp vec4 io_10_0;", "#define vs_oD0 io_10_0",
          "#endif"}},
        {"glsles3", "vs_1_1\ndcl_position0 v0\nmov oPos, v0\nmov oFog, v0.x\n",
         {"#define vs_oFog vra_centroid_11_0.x", "#else", "out highp vec4 io_11_0;", "#define vs_oFog io_11_0.x"}},
        {"glsl120", "vs_1_1\ndcl_position0 v0\nmov oPos, v0\nmov oFog, v0.x\n",
         {"#else", "#define vs_oFog gl_FogFragCoord", "#endif"}},
        {"glsl120", "vs_1_1\ndcl_position0 v0\nmov oPos, v0\nmov oT0, v0\n",
         {"#ifdef VRA_CENTROID_5_0", "centroid varying vec4 vra_centroid_5_0;", "#define vs_oT0 vra_centroid_5_0",
          "#else", "#define vs_oT0 gl_TexCoord[0]", "#endif"}},
        {"glsl120", "ps_2_0\ndcl v0\nmov oC0, v0\nmov oC1, v0\n",
         {"#define ps_oC0 gl_FragData[0]", "#define ps_oC1 gl_FragData[1]"}},
        {"glsles3", "ps_2_0\ndcl v0\nmov oC0, v0\nmov oC1, v0\n",
         {"layout(location = 1) out highp vec4 _gl_FragData_1;", "#define ps_oC1 _gl_FragData_1"}},
    });
    const GlslResult pos = translateGlsl(vsPassThrough, "glsles3");
    EXPECT_TRUE(hasGlslLines(pos.text, {"in vec4 vs_v0;", "#define vs_oPos gl_Position", ""})) << pos.text;
    EXPECT_EQ(pos.text.find("VRA_CENTROID_0_0"), std::string::npos);
}

TEST(GlslAttributes, ShaderModelThreeVaryingsAndMiscInputs)
{
    const char* packed = "vs_3_0\ndcl_position0 v0\ndcl_position0 o0\ndcl_texcoord0 o1.xy\ndcl_texcoord1 o1.zw\n"
                         "dcl_texcoord4 o3\nmov o0, v0\nmov o1, v0\nmov o3, v0\n";
    expectGlslCases({
        {"glsl120", packed,
         {"vec4 vs_o3;", "varying vec4 io_5_4;", "#ifdef VRA_CENTROID_5_4", "centroid varying vec4 vra_centroid_5_4;",
          "#endif"}},
        {"glsl120", packed, {"io_5_4 = vs_o3;", "#ifdef VRA_CENTROID_5_4", "vra_centroid_5_4 = vs_o3;", "#endif"}},
        {"glsles3", packed, {"io_5_0.xy = vs_o1.xy;"}},
        {"glsles3", packed, {"io_5_1.zw = vs_o1.zw;"}},
        {"glsles3", "ps_3_0\ndcl_texcoord2 v0.xy\nmov r0, c0\nmov r0.xy, v0\nmov oC0, r0\n",
         {"ps_v0 = vec4(0.0, 0.0, 0.0, 1.0);", "ps_v0.xy = io_5_2.xy;"}},
        {"glsl120", "ps_3_0\ndcl_texcoord2 v0.xy\nmov r0, c0\nmov r0.xy, v0\nmov oC0, r0\n",
         {"ps_v0.xy = gl_TexCoord[2].xy;"}},
        {"glsl120", "ps_3_0\ndcl_fog v1.x\nmov r0, c0\nmov r0.x, v1.x\nmov oC0, r0\n",
         {"ps_v1.x = gl_FogFragCoord;"}},
        {"glsles3", "ps_3_0\ndcl_fog v1.x\nmov r0, c0\nmov r0.x, v1.x\nmov oC0, r0\n", {"ps_v1.x = io_11_0.x;"}},
        {"glsl120", "ps_3_0\ndcl vFace\nmov r0, c0\nif_gt vFace.x, c0.x\nmov r0, c1\nendif\nmov oC0, r0\n",
         {"void main()", "{", "float ps_vFace = (gl_FrontFacing ? 1.0 : -1.0) * (1.0 - (2.0 * vraVFaceFlip));"}},
    });
    const GlslResult vs = translateGlsl(packed, "glsl120");
    EXPECT_EQ(vs.text.find("vec4 vs_o1;"), vs.text.rfind("vec4 vs_o1;"));
}

}  // namespace
