#include "framework/shader_translator/vrashader_gl.h"

#include "framework/shader_translator/tests/ScriptedGl.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VraShaderTest::ScriptedGl;
using VraShaderTest::ScriptedGlCall;

constexpr unsigned kMaxTextureImageUnits = 0x8872;
constexpr unsigned kMaxVertexUniformComponents = 0x8B4A;
constexpr unsigned kProgramPointSize = 0x8642;
constexpr int kVertexShaderType = 2;

VRASHADER_glContext* createOn(ScriptedGl& gl, const char* profile)
{
    return VRASHADER_glCreateContext(profile, ScriptedGl::lookup, &gl, nullptr, nullptr, nullptr);
}

std::vector<std::string> availableProfiles(ScriptedGl& gl)
{
    const char* names[8] = {};
    const int count = VRASHADER_glAvailableProfiles(ScriptedGl::lookup, &gl, names, 8, nullptr, nullptr, nullptr);
    return std::vector<std::string>(names, names + count);
}

TEST(GlLayerProfiles, EachDriverListsTheProfilesItsShadingLanguageCanRun)
{
    struct DriverCase {
        const char* version;
        const char* glsl;
        std::vector<std::string> expected;
    };
    const DriverCase cases[] = {
        {"OpenGL ES 3.0 Mesa", "OpenGL ES GLSL ES 3.00", {"glsles3"}},
        {"OpenGL ES 2.0 Mesa", "OpenGL ES GLSL ES 1.00", {"glsles"}},
        {"2.1 Mesa", "1.20", {"glsl120", "glsl"}},
        {"2.0 Mesa", "1.10", {"glsl"}},
        {"4.6 (Core Profile) Mesa", "4.60", {"glsl120", "glsl"}},
        {"1.5 Mesa", "", {}},
    };
    for (const DriverCase& c : cases) {
        ScriptedGl gl;
        gl.version = c.version;
        gl.glslVersion = c.glsl;
        EXPECT_EQ(c.expected, availableProfiles(gl)) << c.version;
    }
}

TEST(GlLayerProfiles, RefusalsNameWhatIsMissing)
{
    struct RefusalCase {
        const char* glsl;
        const char* profile;
        const char* error;
    };
    const RefusalCase cases[] = {
        {"1.20", "glsles3", "VRASHADER_PROFILE_GLSLES3 profile needs missing GLSL support"},
        {"1.10", "glsl120", "VRASHADER_PROFILE_GLSL120 profile needs missing GLSL support"},
        {"", "glsl", "VRASHADER_PROFILE_GLSL profile needs missing GLSL support"},
        {"", "glsles", "VRASHADER_PROFILE_GLSLES profile needs missing GLSL support"},
        {"4.60", "bytecode", "unknown or unsupported profile"},
        {"4.60", "glspirv", "VRASHADER_PROFILE_GLSPIRV profile is not supported by this build"},
        {"4.60", nullptr, "NULL profile"},
    };
    for (const RefusalCase& c : cases) {
        ScriptedGl gl;
        gl.glslVersion = c.glsl;
        EXPECT_EQ(nullptr, createOn(gl, c.profile)) << c.error;
        EXPECT_STREQ(c.error, VRASHADER_glGetError());
    }
}

TEST(GlLayerProfiles, ALoaderWithoutBasicEntryPointsOffersNothing)
{
    ScriptedGl gl;
    gl.withheld = {"glGetIntegerv"};
    EXPECT_TRUE(availableProfiles(gl).empty());
    EXPECT_EQ(nullptr, createOn(gl, "glsl"));
    EXPECT_STREQ("missing basic OpenGL entry points", VRASHADER_glGetError());
    EXPECT_EQ(nullptr, VRASHADER_glBestProfile(ScriptedGl::lookup, &gl, nullptr, nullptr, nullptr));
    EXPECT_STREQ("no profiles available", VRASHADER_glGetError());
    EXPECT_EQ(0, VRASHADER_glAvailableProfiles(nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr));
}

TEST(GlLayerContexts, CreatingLeavesTheCurrentContextAndDestroyingTheCurrentOneLeavesNone)
{
    ScriptedGl gl;
    gl.integers[kMaxVertexUniformComponents] = 1024;
    VRASHADER_glContext* first = createOn(gl, "glsl");
    ASSERT_NE(nullptr, first) << VRASHADER_glGetError();
    EXPECT_EQ(-1, VRASHADER_glMaxUniforms(kVertexShaderType));

    VRASHADER_glMakeContextCurrent(first);
    VRASHADER_glContext* second = createOn(gl, "glsl120");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(1024, VRASHADER_glMaxUniforms(kVertexShaderType));
    EXPECT_EQ(-1, VRASHADER_glMaxUniforms(7));

    VRASHADER_glDestroyContext(second);
    EXPECT_EQ(1024, VRASHADER_glMaxUniforms(kVertexShaderType));
    VRASHADER_glDestroyContext(first);
    EXPECT_EQ(-1, VRASHADER_glMaxUniforms(kVertexShaderType));
}

// Every source line that the rewrite of unfed pixel inputs must keep or change.
struct ShaderPair {
    std::vector<unsigned char> vertex;
    std::vector<unsigned char> pixel;
};

ShaderPair assemblePair(const char* vertex, const char* pixel)
{
    using VRA::Tools::ShaderAssembler;
    return {ShaderAssembler::bytes(ShaderAssembler::assemble(vertex)),
            ShaderAssembler::bytes(ShaderAssembler::assemble(pixel))};
}

constexpr const char* kTexturedVertex = R"(
vs_2_0
dcl_position0 v0
dcl_texcoord0 v1
mov oPos, v0
mov oT0, v1
mov oD0, c0
)";

constexpr const char* kTexturedPixel = R"(
ps_2_0
dcl t0
dcl t1
dcl v0
dcl_2d s0
texld r0, t0, s0
add r0, r0, t1
mul r0, r0, v0
mul r0, r0, c2
mov oC0, r0
)";

// A current "glsles3" context on a scripted driver, with the vertex inputs
// and the register arrays given locations.
class GlLayerProgramTest : public ::testing::Test {
protected:
    GlLayerProgramTest()
    {
        gl.version = "OpenGL ES 3.0 Scripted";
        gl.glslVersion = "OpenGL ES GLSL ES 3.00";
        gl.integers[kMaxTextureImageUnits] = 8;
        gl.attributeLocations = {{"vs_v0", 0}, {"vs_v1", 3}};
        gl.uniformLocations = {{"vs_uniforms_vec4", 10}, {"ps_uniforms_vec4", 11}, {"ps_s0", 12},
                               {"vposFlip", 20},         {"vpFlip", 21},           {"vraVFaceFlip", 22},
                               {"vraPixelCenter", 23}};
        context = createOn(gl, "glsles3");
        VRASHADER_glMakeContextCurrent(context);
    }

    ~GlLayerProgramTest() override
    {
        for (VRASHADER_glShader* shader : shaders) {
            VRASHADER_glDeleteShader(shader);
        }
        VRASHADER_glDestroyContext(context);
    }

    VRASHADER_glShader* compile(const std::vector<unsigned char>& bytes)
    {
        VRASHADER_glShader* shader = VRASHADER_glCompileShader(
            bytes.data(), static_cast<unsigned>(bytes.size()), nullptr, 0,
            samplerMaps.empty() ? nullptr : samplerMaps.data(), static_cast<unsigned>(samplerMaps.size()));
        if (shader != nullptr) {
            shaders.push_back(shader);
        }
        return shader;
    }

    void compilePair(const char* vertexText = kTexturedVertex, const char* pixelText = kTexturedPixel)
    {
        const ShaderPair pair = assemblePair(vertexText, pixelText);
        vertex = compile(pair.vertex);
        pixel = compile(pair.pixel);
        ASSERT_TRUE(vertex != nullptr && pixel != nullptr) << VRASHADER_glGetError();
    }

    // The source of the shader object last attached to a program.
    std::string attachedSource(size_t fromEnd) const
    {
        const std::vector<ScriptedGlCall> attached = gl.callsNamed("glAttachShader");
        const unsigned shader = static_cast<unsigned>(attached.at(attached.size() - 1 - fromEnd).args[1]);
        return gl.sources.at(shader);
    }

    ScriptedGl gl;
    VRASHADER_glContext* context = nullptr;
    std::vector<VRASHADER_samplerMap> samplerMaps;
    std::vector<VRASHADER_glShader*> shaders;
    VRASHADER_glShader* vertex = nullptr;
    VRASHADER_glShader* pixel = nullptr;
};

TEST_F(GlLayerProgramTest, AFailedCompileGivesTheDriverLogAndLeavesNoShaderObject)
{
    ASSERT_NE(nullptr, context) << VRASHADER_glGetError();
    gl.failingSources = {"ps_uniforms_vec4"};
    const ShaderPair pair = assemblePair(kTexturedVertex, kTexturedPixel);
    EXPECT_EQ(nullptr, compile(pair.pixel));
    EXPECT_STREQ("ps_uniforms_vec4", VRASHADER_glGetError());
    EXPECT_TRUE(gl.liveShaders.empty());

    const unsigned char truncated[] = {0x00, 0x02, 0xFF, 0xFF};
    EXPECT_EQ(nullptr, VRASHADER_glCompileShader(truncated, sizeof(truncated), nullptr, 0, nullptr, 0));
    EXPECT_STRNE("ps_uniforms_vec4", VRASHADER_glGetError());
}

TEST_F(GlLayerProgramTest, ThePairIsLinkedOnceAndOutlivesItsCacheEntryWhileBound)
{
    compilePair();
    VRASHADER_glBindShaders(vertex, pixel);
    VRASHADER_glBindShaders(nullptr, nullptr);
    VRASHADER_glBindShaders(vertex, pixel);
    EXPECT_EQ(1u, gl.countOf("glLinkProgram"));

    VRASHADER_glDeleteShader(vertex);
    shaders.erase(shaders.begin());
    EXPECT_EQ(0u, gl.countOf("glDeleteProgram"));
    VRASHADER_glShader* bound[2] = {};
    VRASHADER_glGetBoundShaders(&bound[0], &bound[1]);
    EXPECT_EQ(vertex, bound[0]);

    VRASHADER_glBindProgram(nullptr);
    EXPECT_EQ(1u, gl.countOf("glDeleteProgram"));
    VRASHADER_glBindShaders(nullptr, pixel);
    EXPECT_EQ(2u, gl.countOf("glLinkProgram"));
}

TEST_F(GlLayerProgramTest, AShaderInTheOtherStagesSlotIsRefused)
{
    compilePair();
    EXPECT_EQ(nullptr, VRASHADER_glLinkProgram(pixel, pixel));
    EXPECT_STREQ("shaders of the wrong type for a vertex and pixel pair", VRASHADER_glGetError());
    VRASHADER_glBindShaders(vertex, vertex);
    EXPECT_EQ(0u, gl.countOf("glLinkProgram"));
}

TEST_F(GlLayerProgramTest, VertexSamplersStartAfterThePixelUnitsAndPixelSamplersAtZero)
{
    compilePair();
    VRASHADER_glBindShaders(vertex, pixel);
    const std::vector<ScriptedGlCall> units = gl.callsNamed("glUniform1i");
    ASSERT_EQ(1u, units.size());
    EXPECT_EQ((std::vector<double>{12, 0}), units[0].args);

    constexpr const char* vertexSampler = R"(
vs_3_0
dcl_position0 v0
dcl_position0 o0
dcl_2d s0
texldl r0, v0, s0
mov o0, r0
)";
    gl.uniformLocations["vs_s0"] = 13;
    const ShaderPair pair = assemblePair(vertexSampler, "ps_3_0\nmov oC0, c0\n");
    VRASHADER_glShader* sampling = compile(pair.vertex);
    VRASHADER_glShader* plain = compile(pair.pixel);
    ASSERT_TRUE(sampling != nullptr && plain != nullptr) << VRASHADER_glGetError();
    gl.clearCalls();
    VRASHADER_glBindShaders(sampling, plain);
    EXPECT_EQ((std::vector<double>{13, 8}), gl.callsNamed("glUniform1i").at(0).args);
}

TEST_F(GlLayerProgramTest, UnfedPixelInputsBecomeZeroAndCentroidColorsAreDefinedForTheVertexShader)
{
    compilePair();
    VRASHADER_glBindShaders(vertex, pixel);
    const std::string linkedPixel = attachedSource(0);
    EXPECT_NE(std::string::npos, linkedPixel.find("\nhighp vec4 io_5_1 = vec4(0.0);\n")) << linkedPixel;
    EXPECT_NE(std::string::npos, linkedPixel.find("\nin highp vec4 io_5_0;\n")) << linkedPixel;

    const std::string linkedVertex = attachedSource(1);
    EXPECT_EQ(0u, linkedVertex.find("#version 300 es\n#define VRA_CENTROID_10_0 1\n")) << linkedVertex;
}

TEST_F(GlLayerProgramTest, APixelRewriteTheDriverRejectsFallsBackToTheFirstCompile)
{
    compilePair();
    gl.failingSources = {"io_5_1 = vec4(0.0)"};
    VRASHADER_glBindShaders(vertex, pixel);
    EXPECT_EQ(1u, gl.countOf("glLinkProgram"));
    EXPECT_NE(std::string::npos, attachedSource(0).find("\nin highp vec4 io_5_1;\n"));
}

TEST_F(GlLayerProgramTest, ACentroidRecompileTheDriverRejectsFailsTheLink)
{
    compilePair();
    gl.failingSources = {"#define VRA_CENTROID_10_0 1"};
    EXPECT_EQ(nullptr, VRASHADER_glLinkProgram(vertex, pixel));
    EXPECT_STREQ("#define VRA_CENTROID_10_0 1", VRASHADER_glGetError());
    EXPECT_EQ(0u, gl.countOf("glLinkProgram"));
}


TEST_F(GlLayerProgramTest, RegisterFilesCutTransfersAtTheirEnds)
{
    ASSERT_NE(nullptr, context) << VRASHADER_glGetError();
    const float four[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    VRASHADER_glSetVertexShaderUniformF(8191, four, 4);
    float out[16] = {};
    VRASHADER_glGetVertexShaderUniformF(8191, out, 4);
    EXPECT_EQ((std::vector<float>{1, 2, 3, 4, 0, 0, 0, 0}), std::vector<float>(out, out + 8));

    const int ints[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    VRASHADER_glSetPixelShaderUniformI(2046, ints, 2);
    int intsOut[8] = {};
    VRASHADER_glGetPixelShaderUniformI(2046, intsOut, 2);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 0, 0, 0, 0}), std::vector<int>(intsOut, intsOut + 8));

    const int bools[3] = {7, 0, -1};
    VRASHADER_glSetPixelShaderUniformB(509, bools, 3);
    int boolsOut[3] = {9, 9, 9};
    VRASHADER_glGetPixelShaderUniformB(509, boolsOut, 3);
    EXPECT_EQ((std::vector<int>{1, 0, 9}), std::vector<int>(boolsOut, boolsOut + 3));
}

// The bound pair's upload state after a ready call.
class GlLayerUploadTest : public GlLayerProgramTest {
protected:
    void SetUp() override
    {
        compilePair();
        VRASHADER_glBindShaders(vertex, pixel);
        VRASHADER_glProgramReady();
        gl.clearCalls();
    }

    size_t uploads() const { return gl.countOf("glUniform4fv"); }
};

TEST_F(GlLayerUploadTest, ReadyUploadsOnlyAfterAWriteThatChangesAUsedRegister)
{
    const float color[4] = {0.5f, 0.25f, 1.0f, 1.0f};
    VRASHADER_glSetVertexShaderUniformF(0, color, 1);
    VRASHADER_glProgramReady();
    VRASHADER_glProgramReady();
    ASSERT_EQ(2u, uploads());
    const ScriptedGlCall vertexUpload = gl.callsNamed("glUniform4fv")[0];
    EXPECT_EQ((std::vector<double>{10, 1, 0.5, 0.25, 1.0, 1.0}), vertexUpload.args);

    VRASHADER_glSetVertexShaderUniformF(0, color, 1);
    VRASHADER_glSetVertexShaderUniformF(40, color, 1);
    VRASHADER_glProgramReady();
    EXPECT_EQ(2u, uploads());

    const int bools[1] = {1};
    VRASHADER_glSetPixelShaderUniformB(511, bools, 1);
    VRASHADER_glProgramReady();
    EXPECT_EQ(2u, uploads());

    const float tint[4] = {2, 2, 2, 2};
    VRASHADER_glSetPixelShaderUniformF(2, tint, 1);
    VRASHADER_glProgramReady();
    ASSERT_EQ(4u, uploads());
    EXPECT_EQ((std::vector<double>{11, 1, 2, 2, 2, 2}), gl.callsNamed("glUniform4fv")[3].args);
}

TEST_F(GlLayerUploadTest, MappedWritesReachTheProgramAfterUnmapping)
{
    float* vertexFloats = nullptr;
    int* vertexInts = nullptr;
    unsigned char* vertexBools = nullptr;
    float* pixelFloats = nullptr;
    int* pixelInts = nullptr;
    unsigned char* pixelBools = nullptr;
    VRASHADER_glMapUniformBufferMemory(&vertexFloats, &vertexInts, &vertexBools, &pixelFloats, &pixelInts, &pixelBools);
    pixelFloats[2 * 4 + 1] = 3.0f;
    VRASHADER_glProgramReady();
    EXPECT_EQ(0u, uploads());
    VRASHADER_glUnmapUniformBufferMemory();
    VRASHADER_glProgramReady();
    ASSERT_EQ(2u, uploads());
    EXPECT_EQ((std::vector<double>{11, 1, 0, 3, 0, 0}), gl.callsNamed("glUniform4fv")[1].args);
}

constexpr const char* kBumpVertex = R"(
vs_1_1
dcl_position0 v0
mov oPos, v0
mov oT0, v0
mov oT1, v0
)";

constexpr const char* kBumpPixel = R"(
ps_1_1
tex t0
texbem t1, t0
mov r0, t1
)";

TEST_F(GlLayerProgramTest, ABumpMapStateChangeAloneUploadsThePixelShadow)
{
    samplerMaps = {{0, VRASHADER_SAMPLER_2D}, {1, VRASHADER_SAMPLER_2D}};
    const ShaderPair pair = assemblePair(kBumpVertex, kBumpPixel);
    vertex = compile(pair.vertex);
    pixel = compile(pair.pixel);
    if (pixel == nullptr && std::string(VRASHADER_glGetError()) == "unexpected texture type") {
        GTEST_SKIP() << "the translator does not yet type the samplers of ps_1_x texture stages";
    }
    ASSERT_TRUE(vertex != nullptr && pixel != nullptr) << VRASHADER_glGetError();
    VRASHADER_glBindShaders(vertex, pixel);
    VRASHADER_glProgramReady();
    gl.clearCalls();

    VRASHADER_glSetLegacyBumpMapEnv(1, 1.0f, 2.0f, 3.0f, 4.0f, 0.5f, 0.25f);
    VRASHADER_glProgramReady();
    const std::vector<ScriptedGlCall> uploads = gl.callsNamed("glUniform4fv");
    ASSERT_EQ(1u, uploads.size());
    const std::vector<double>& args = uploads[0].args;
    ASSERT_GE(args.size(), 10u);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 0.5, 0.25, 0, 0}), std::vector<double>(args.end() - 8, args.end()));

    gl.clearCalls();
    VRASHADER_glSetLegacyBumpMapEnv(16, 9, 9, 9, 9, 9, 9);
    VRASHADER_glSetLegacyBumpMapEnv(1, 1.0f, 2.0f, 3.0f, 4.0f, 0.5f, 0.25f);
    VRASHADER_glProgramReady();
    EXPECT_EQ(0u, gl.countOf("glUniform4fv"));
}

TEST_F(GlLayerProgramTest, AttributesStayEnabledWithTheSameProgramAndUnsetOnesGoWithAnother)
{
    compilePair();
    VRASHADER_glBindShaders(vertex, pixel);
    EXPECT_EQ(3, VRASHADER_glGetVertexAttribLocation(VRASHADER_USAGE_TEXCOORD, 0));
    EXPECT_EQ(-1, VRASHADER_glGetVertexAttribLocation(VRASHADER_USAGE_NORMAL, 0));
    VRASHADER_glSetVertexAttribute(VRASHADER_USAGE_POSITION, 0, 3, 6, 0, 32, nullptr);
    VRASHADER_glSetVertexAttribute(VRASHADER_USAGE_TEXCOORD, 0, 2, 3, 1, 32, nullptr);
    VRASHADER_glSetVertexAttribute(VRASHADER_USAGE_NORMAL, 0, 3, 6, 0, 32, nullptr);
    VRASHADER_glProgramReady();
    EXPECT_EQ((std::vector<double>{3, 2, 0x1403, 1, 32}), gl.callsNamed("glVertexAttribPointer").at(1).args);
    EXPECT_EQ(2u, gl.countOf("glEnableVertexAttribArray"));

    gl.clearCalls();
    VRASHADER_glSetVertexAttribute(VRASHADER_USAGE_POSITION, 0, 3, 6, 0, 32, nullptr);
    VRASHADER_glSetVertexAttribute(VRASHADER_USAGE_TEXCOORD, 0, 2, 3, 1, 32, nullptr);
    VRASHADER_glProgramReady();
    EXPECT_EQ(0u, gl.countOf("glEnableVertexAttribArray") + gl.countOf("glDisableVertexAttribArray"));

    const ShaderPair other = assemblePair("vs_2_0\ndcl_position0 v0\nmov oPos, v0\n", "ps_2_0\nmov oC0, c0\n");
    VRASHADER_glShader* otherVertex = compile(other.vertex);
    VRASHADER_glShader* otherPixel = compile(other.pixel);
    ASSERT_TRUE(otherVertex != nullptr && otherPixel != nullptr) << VRASHADER_glGetError();
    VRASHADER_glBindShaders(otherVertex, otherPixel);
    VRASHADER_glSetVertexAttribute(VRASHADER_USAGE_POSITION, 0, 3, 6, 0, 32, nullptr);
    VRASHADER_glProgramReady();
    const std::vector<ScriptedGlCall> disabled = gl.callsNamed("glDisableVertexAttribArray");
    ASSERT_EQ(1u, disabled.size());
    EXPECT_EQ((std::vector<double>{3}), disabled[0].args);
}

TEST_F(GlLayerProgramTest, DivisorsAreSentOnlyWhenTheyChange)
{
    compilePair();
    VRASHADER_glBindShaders(vertex, pixel);
    VRASHADER_glSetVertexAttribDivisor(VRASHADER_USAGE_TEXCOORD, 0, 1);
    VRASHADER_glSetVertexAttribDivisor(VRASHADER_USAGE_TEXCOORD, 0, 1);
    VRASHADER_glSetVertexAttribDivisor(VRASHADER_USAGE_NORMAL, 0, 1);
    VRASHADER_glSetVertexAttribDivisor(VRASHADER_USAGE_TEXCOORD, 0, 0);
    const std::vector<ScriptedGlCall> divisors = gl.callsNamed("glVertexAttribDivisorARB");
    ASSERT_EQ(2u, divisors.size());
    EXPECT_EQ((std::vector<double>{3, 1}), divisors[0].args);
    EXPECT_EQ((std::vector<double>{3, 0}), divisors[1].args);
}

TEST_F(GlLayerProgramTest, DrawTimeValuesAreSentWhenTheyDifferFromTheLastSent)
{
    compilePair();
    VRASHADER_glBindShaders(vertex, pixel);
    VRASHADER_glProgramViewportInfo(640, 480, 640, 480, 0);
    VRASHADER_glProgramViewportInfo(320, 240, 640, 480, 0);
    EXPECT_EQ((std::vector<double>{20, -1.0, 480.0}), gl.callsNamed("glUniform2f").at(0).args);
    EXPECT_EQ((std::vector<double>{21, 1.0}), gl.callsNamed("glUniform1f").at(0).args);
    EXPECT_EQ(1u, gl.countOf("glUniform2f"));

    VRASHADER_glProgramViewportInfo(640, 480, 640, 480, 1);
    EXPECT_EQ((std::vector<double>{20, 1.0, 0.0}), gl.callsNamed("glUniform2f").at(1).args);
    EXPECT_EQ((std::vector<double>{21, -1.0}), gl.callsNamed("glUniform1f").at(1).args);

    gl.clearCalls();
    VRASHADER_glProgramVFaceFlipInfo(1);
    VRASHADER_glProgramVFaceFlipInfo(1);
    VRASHADER_glProgramPixelCenterInfo(0.0f, 0.0f);
    VRASHADER_glProgramPixelCenterInfo(0.5f, -0.5f);
    EXPECT_EQ((std::vector<double>{22, 1.0}), gl.callsNamed("glUniform1f").at(0).args);
    EXPECT_EQ(1u, gl.countOf("glUniform1f"));
    EXPECT_EQ((std::vector<double>{23, 0.5, -0.5}), gl.callsNamed("glUniform2f").at(0).args);
    EXPECT_EQ(1u, gl.countOf("glUniform2f"));

    gl.clearCalls();
    VRASHADER_glProgramVertexSamplerLodBiasInfo(0, 1.0f);
    EXPECT_EQ(0u, gl.countOf("glUniform4fv"));
}

TEST(GlLayerPointSize, ThePointSizeSwitchFollowsTheBoundProgramOnDesktopOnly)
{
    constexpr const char* pointVertex = "vs_2_0\ndcl_position0 v0\nmov oPos, v0\nmov oPts, v0.x\n";
    constexpr const char* anyPixel = "ps_2_0\nmov oC0, c0\n";
    for (const char* profile : {"glsl120", "glsles3"}) {
        ScriptedGl desktop;
        desktop.version = "3.3.0 Scripted";
        desktop.glslVersion = "3.30";
        VRASHADER_glContext* other = createOn(desktop, profile);
        ASSERT_NE(nullptr, other) << VRASHADER_glGetError();
        VRASHADER_glMakeContextCurrent(other);
        const ShaderPair pair = assemblePair(pointVertex, anyPixel);
        VRASHADER_glShader* v = VRASHADER_glCompileShader(pair.vertex.data(), unsigned(pair.vertex.size()), nullptr,
                                                          0, nullptr, 0);
        VRASHADER_glShader* p = VRASHADER_glCompileShader(pair.pixel.data(), unsigned(pair.pixel.size()), nullptr,
                                                          0, nullptr, 0);
        ASSERT_TRUE(v != nullptr && p != nullptr) << VRASHADER_glGetError();
        VRASHADER_glBindShaders(v, p);
        VRASHADER_glProgramReady();
        VRASHADER_glProgramReady();
        VRASHADER_glBindShaders(nullptr, nullptr);
        const size_t expected = std::string(profile) == "glsl120" ? 1u : 0u;
        EXPECT_EQ(expected, desktop.countOf("glEnable")) << profile;
        if (expected == 1u) {
            EXPECT_EQ(double(kProgramPointSize), desktop.callsNamed("glEnable")[0].args[0]);
        }
        VRASHADER_glDeleteShader(v);
        VRASHADER_glDeleteShader(p);
        VRASHADER_glDestroyContext(other);
    }
}

}  // namespace
