#include "framework/shader_translator/vrashader_gl.h"

#include "framework/renderers/opengl/testsupport/EglHeadlessContext.h"
#include "tools/d3d9asm/ShaderAssembler.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using VRA::Platform::GlContextDescription;
using VRA::Platform::GlContextProfile;

constexpr unsigned kGlTriangleStrip = 0x0005;
constexpr unsigned kGlRgba = 0x1908;
constexpr unsigned kGlUnsignedByte = 0x1401;
constexpr unsigned kGlArrayBuffer = 0x8892;
constexpr unsigned kGlStaticDraw = 0x88E4;
constexpr unsigned kGlFramebuffer = 0x8D40;
constexpr unsigned kGlRenderbuffer = 0x8D41;
constexpr unsigned kGlRgba8 = 0x8058;
constexpr unsigned kGlColorAttachment0 = 0x8CE0;
constexpr unsigned kGlColorBufferBit = 0x4000;
constexpr unsigned kGlCurrentProgram = 0x8B8D;
constexpr int kTargetSize = 4;

// The few GL calls a test needs around the translator: a target, a quad, a read-back.
struct DrawGl {
    void (*GenFramebuffers)(int, unsigned*);
    void (*BindFramebuffer)(unsigned, unsigned);
    void (*DeleteFramebuffers)(int, const unsigned*);
    void (*GenRenderbuffers)(int, unsigned*);
    void (*BindRenderbuffer)(unsigned, unsigned);
    void (*RenderbufferStorage)(unsigned, unsigned, int, int);
    void (*FramebufferRenderbuffer)(unsigned, unsigned, unsigned, unsigned);
    void (*DeleteRenderbuffers)(int, const unsigned*);
    void (*GenBuffers)(int, unsigned*);
    void (*BindBuffer)(unsigned, unsigned);
    void (*BufferData)(unsigned, std::ptrdiff_t, const void*, unsigned);
    void (*DeleteBuffers)(int, const unsigned*);
    void (*GenVertexArrays)(int, unsigned*);
    void (*BindVertexArray)(unsigned);
    void (*DeleteVertexArrays)(int, const unsigned*);
    void (*Viewport)(int, int, int, int);
    void (*ClearColor)(float, float, float, float);
    void (*Clear)(unsigned);
    void (*DrawArrays)(unsigned, int, int);
    void (*ReadPixels)(int, int, int, int, unsigned, unsigned, void*);
    void (*GetIntegerv)(unsigned, int*);
};

void* lookupThroughPlatform(const char* name, void* data)
{
    const auto* platform = static_cast<const VraTest::EglHeadlessContext*>(data);
    return reinterpret_cast<void*>(platform->GetProcAddress(name));
}

template <typename Function>
void loadInto(const VraTest::EglHeadlessContext& platform, Function*& slot, const char* name)
{
    slot = reinterpret_cast<Function*>(platform.GetProcAddress(name));
    ASSERT_NE(nullptr, slot) << name;
}

struct GlTarget {
    const char* profile;
    GlContextDescription description;
};

std::string describeTarget(const ::testing::TestParamInfo<GlTarget>& info)
{
    return info.param.profile;
}

GlContextDescription desktopCore()
{
    return GlContextDescription{};
}

GlContextDescription desktopCompatibility()
{
    GlContextDescription description;
    description.profile = GlContextProfile::Compatibility;
    return description;
}

GlContextDescription es3()
{
    GlContextDescription description;
    description.majorVersion = 3;
    description.minorVersion = 0;
    description.profile = GlContextProfile::Es;
    return description;
}

std::vector<unsigned char> assembled(const char* text)
{
    return VRA::Tools::ShaderAssembler::bytes(VRA::Tools::ShaderAssembler::assemble(text));
}

// Position from v0, a texture coordinate from vertex register c0.
constexpr const char* kVertexShader = R"(
vs_2_0
dcl_position0 v0
mov oPos, v0
mov oT0, c0
)";

// The coordinate plus pixel register c1.
constexpr const char* kPixelShader = R"(
ps_2_0
dcl t0
add r0, t0, c1
mov oC0, r0
)";

// Reads t1 as well, which the vertex shader above never writes.
constexpr const char* kPixelShaderWithUnfedInput = R"(
ps_2_0
dcl t0
dcl t1
add r0, t0, t1
add r0, r0, c1
mov oC0, r0
)";

// A real context made current, a translator context on it, a small
// framebuffer and a quad in a vertex buffer.
class GlLayerRealGlTest : public ::testing::TestWithParam<GlTarget> {
protected:
    void SetUp() override
    {
        glContext = platform.CreateContext(0, GetParam().description);
        platform.MakeCurrent(0, glContext);
        loadDrawGl();
        if (HasFatalFailure()) {
            return;
        }
        translator = VRASHADER_glCreateContext(GetParam().profile, lookupThroughPlatform, &platform, nullptr,
                                               nullptr, nullptr);
        ASSERT_NE(nullptr, translator) << VRASHADER_glGetError();
        VRASHADER_glMakeContextCurrent(translator);
        makeTargetAndQuad();
    }

    void TearDown() override
    {
        if (translator != nullptr) {
            for (VRASHADER_glShader* shader : shaders) {
                VRASHADER_glDeleteShader(shader);
            }
            VRASHADER_glDestroyContext(translator);
        }
        if (gl.DeleteBuffers != nullptr && buffer != 0) {
            gl.DeleteBuffers(1, &buffer);
            gl.DeleteVertexArrays(1, &vertexArray);
            gl.DeleteRenderbuffers(1, &renderbuffer);
            gl.DeleteFramebuffers(1, &framebuffer);
        }
        platform.MakeCurrent(0, nullptr);
        platform.DestroyContext(glContext);
    }

    void loadDrawGl()
    {
        loadInto(platform, gl.GenFramebuffers, "glGenFramebuffers");
        loadInto(platform, gl.BindFramebuffer, "glBindFramebuffer");
        loadInto(platform, gl.DeleteFramebuffers, "glDeleteFramebuffers");
        loadInto(platform, gl.GenRenderbuffers, "glGenRenderbuffers");
        loadInto(platform, gl.BindRenderbuffer, "glBindRenderbuffer");
        loadInto(platform, gl.RenderbufferStorage, "glRenderbufferStorage");
        loadInto(platform, gl.FramebufferRenderbuffer, "glFramebufferRenderbuffer");
        loadInto(platform, gl.DeleteRenderbuffers, "glDeleteRenderbuffers");
        loadInto(platform, gl.GenBuffers, "glGenBuffers");
        loadInto(platform, gl.BindBuffer, "glBindBuffer");
        loadInto(platform, gl.BufferData, "glBufferData");
        loadInto(platform, gl.DeleteBuffers, "glDeleteBuffers");
        loadInto(platform, gl.GenVertexArrays, "glGenVertexArrays");
        loadInto(platform, gl.BindVertexArray, "glBindVertexArray");
        loadInto(platform, gl.DeleteVertexArrays, "glDeleteVertexArrays");
        loadInto(platform, gl.Viewport, "glViewport");
        loadInto(platform, gl.ClearColor, "glClearColor");
        loadInto(platform, gl.Clear, "glClear");
        loadInto(platform, gl.DrawArrays, "glDrawArrays");
        loadInto(platform, gl.ReadPixels, "glReadPixels");
        loadInto(platform, gl.GetIntegerv, "glGetIntegerv");
    }

    void makeTargetAndQuad()
    {
        gl.GenFramebuffers(1, &framebuffer);
        gl.BindFramebuffer(kGlFramebuffer, framebuffer);
        gl.GenRenderbuffers(1, &renderbuffer);
        gl.BindRenderbuffer(kGlRenderbuffer, renderbuffer);
        gl.RenderbufferStorage(kGlRenderbuffer, kGlRgba8, kTargetSize, kTargetSize);
        gl.FramebufferRenderbuffer(kGlFramebuffer, kGlColorAttachment0, kGlRenderbuffer, renderbuffer);
        gl.Viewport(0, 0, kTargetSize, kTargetSize);
        gl.GenVertexArrays(1, &vertexArray);
        gl.BindVertexArray(vertexArray);
        const float quad[] = {-1, -1, 0, 1, 1, -1, 0, 1, -1, 1, 0, 1, 1, 1, 0, 1};
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(kGlArrayBuffer, buffer);
        gl.BufferData(kGlArrayBuffer, sizeof(quad), quad, kGlStaticDraw);
    }

    VRASHADER_glShader* compile(const char* text)
    {
        const std::vector<unsigned char> bytes = assembled(text);
        VRASHADER_glShader* shader = VRASHADER_glCompileShader(bytes.data(), static_cast<unsigned>(bytes.size()),
                                                               nullptr, 0, nullptr, 0);
        if (shader != nullptr) {
            shaders.push_back(shader);
        }
        return shader;
    }

    // Binds the pair, feeds the quad and returns the centre pixel.
    std::array<int, 4> draw(VRASHADER_glShader* vertex, VRASHADER_glShader* pixel)
    {
        VRASHADER_glBindShaders(vertex, pixel);
        VRASHADER_glSetVertexAttribute(VRASHADER_USAGE_POSITION, 0, 4, 6, 0, 16, nullptr);
        VRASHADER_glProgramViewportInfo(kTargetSize, kTargetSize, kTargetSize, kTargetSize, 1);
        VRASHADER_glProgramReady();
        gl.ClearColor(0, 0, 0, 0);
        gl.Clear(kGlColorBufferBit);
        gl.DrawArrays(kGlTriangleStrip, 0, 4);
        std::array<unsigned char, 4> pixelBytes{};
        gl.ReadPixels(kTargetSize / 2, kTargetSize / 2, 1, 1, kGlRgba, kGlUnsignedByte, pixelBytes.data());
        return {pixelBytes[0], pixelBytes[1], pixelBytes[2], pixelBytes[3]};
    }

    int currentProgram() const
    {
        int program = 0;
        gl.GetIntegerv(kGlCurrentProgram, &program);
        return program;
    }

    VraTest::EglHeadlessContext platform;
    void* glContext = nullptr;
    DrawGl gl{};
    VRASHADER_glContext* translator = nullptr;
    std::vector<VRASHADER_glShader*> shaders;
    unsigned framebuffer = 0;
    unsigned renderbuffer = 0;
    unsigned vertexArray = 0;
    unsigned buffer = 0;
};

void expectColorNear(const std::array<int, 4>& actual, const std::array<int, 4>& expected)
{
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 2) << "channel " << i;
    }
}

TEST_P(GlLayerRealGlTest, DrawsWithRegistersFromBothStagesAndFollowsTheirChanges)
{
    VRASHADER_glShader* vertex = compile(kVertexShader);
    ASSERT_NE(nullptr, vertex) << VRASHADER_glGetError();
    VRASHADER_glShader* pixel = compile(kPixelShader);
    ASSERT_NE(nullptr, pixel) << VRASHADER_glGetError();

    const float coordinate[4] = {0.25f, 0.0f, 0.0f, 0.0f};
    const float tint[4] = {0.0f, 0.5f, 0.0f, 1.0f};
    VRASHADER_glSetVertexShaderUniformF(0, coordinate, 1);
    VRASHADER_glSetPixelShaderUniformF(1, tint, 1);
    expectColorNear(draw(vertex, pixel), {64, 128, 0, 255});

    const float brighter[4] = {1.0f, 0.0f, 1.0f, 0.0f};
    VRASHADER_glSetVertexShaderUniformF(0, brighter, 1);
    expectColorNear(draw(vertex, pixel), {255, 128, 255, 255});
}

TEST_P(GlLayerRealGlTest, TheSamePairIsLinkedOnceAndKeptWhileBound)
{
    VRASHADER_glShader* vertex = compile(kVertexShader);
    VRASHADER_glShader* pixel = compile(kPixelShader);
    ASSERT_TRUE(vertex != nullptr && pixel != nullptr) << VRASHADER_glGetError();

    VRASHADER_glBindShaders(vertex, pixel);
    const int first = currentProgram();
    ASSERT_NE(0, first);
    VRASHADER_glBindShaders(nullptr, nullptr);
    EXPECT_EQ(0, currentProgram());
    VRASHADER_glBindShaders(vertex, pixel);
    EXPECT_EQ(first, currentProgram());

    VRASHADER_glShader* bound[2] = {nullptr, nullptr};
    VRASHADER_glGetBoundShaders(&bound[0], &bound[1]);
    EXPECT_EQ(vertex, bound[0]);
    EXPECT_EQ(pixel, bound[1]);
}

TEST_P(GlLayerRealGlTest, APixelInputTheVertexShaderNeverWritesReadsAsZero)
{
    VRASHADER_glShader* vertex = compile(kVertexShader);
    VRASHADER_glShader* pixel = compile(kPixelShaderWithUnfedInput);
    ASSERT_TRUE(vertex != nullptr && pixel != nullptr) << VRASHADER_glGetError();

    const float coordinate[4] = {0.5f, 0.0f, 0.0f, 1.0f};
    VRASHADER_glSetVertexShaderUniformF(0, coordinate, 1);
    expectColorNear(draw(vertex, pixel), {128, 0, 0, 255});
    EXPECT_NE(0, currentProgram()) << VRASHADER_glGetError();
}

TEST_P(GlLayerRealGlTest, FailuresComeBackAsErrorTexts)
{
    const unsigned char notAShader[] = {1, 2, 3, 4};
    EXPECT_EQ(nullptr, VRASHADER_glCompileShader(notAShader, sizeof(notAShader), nullptr, 0, nullptr, 0));
    EXPECT_STRNE("", VRASHADER_glGetError());

    struct Refusal {
        const char* profile;
        const char* error;
    };
    const Refusal refusals[] = {
        {"hlsl", "unknown or unsupported profile"},
        {nullptr, "NULL profile"},
        {"glspirv", "VRASHADER_PROFILE_GLSPIRV profile is not supported by this build"},
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(nullptr, VRASHADER_glCreateContext(refusal.profile, lookupThroughPlatform, &platform, nullptr,
                                                     nullptr, nullptr));
        EXPECT_STREQ(refusal.error, VRASHADER_glGetError());
    }
}

TEST_P(GlLayerRealGlTest, TheDriverListsTheProfileInUse)
{
    std::array<const char*, 4> names{};
    const int count = VRASHADER_glAvailableProfiles(lookupThroughPlatform, &platform, names.data(),
                                                    static_cast<int>(names.size()), nullptr, nullptr, nullptr);
    ASSERT_GE(count, 1);
    bool listed = false;
    for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i) {
        listed = listed || std::string(names[i]) == GetParam().profile;
    }
    EXPECT_TRUE(listed);
    EXPECT_STREQ(names[0], VRASHADER_glBestProfile(lookupThroughPlatform, &platform, nullptr, nullptr, nullptr));
}

INSTANTIATE_TEST_SUITE_P(Drivers, GlLayerRealGlTest,
                         ::testing::Values(GlTarget{"glsl", desktopCore()},
                                           GlTarget{"glsl120", desktopCompatibility()},
                                           GlTarget{"glsles3", es3()}),
                         describeTarget);

}  // namespace
