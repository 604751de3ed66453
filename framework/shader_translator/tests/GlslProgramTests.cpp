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

}  // namespace
