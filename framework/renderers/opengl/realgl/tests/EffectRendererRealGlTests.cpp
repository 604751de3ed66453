#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/renderers/opengl/VudoZIEffectRenderer.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIEffectRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;
using EffectRgba = std::array<std::uint8_t, 4>;

constexpr int kEffectTargetSize = 16;

// Written the way a game writes them: ES 3.00, CRLF endings, a precision line.
const std::string kEffectVertexSource = "#version 300 es\r\n"
                                        "precision highp float;\r\n"
                                        "layout(location = 0) in vec3 aPosition;\r\n"
                                        "uniform mat4 World;\r\nuniform mat4 View;\r\nuniform mat4 Projection;\r\n"
                                        "void main() { gl_Position = Projection * View * World"
                                        " * vec4(aPosition, 1.0); }\r\n";
const std::string kEffectFragmentSource = "#version 300 es\n"
                                          "precision mediump float;\n"
                                          "uniform vec4 uColor;\n"
                                          "uniform float uScale[4];\n"
                                          "uniform int uUseScale;\n"
                                          "out vec4 fragColor;\n"
                                          "void main() {\n"
                                          "  float s = uUseScale == 1 ? uScale[0] * uScale[3] : 1.0;\n"
                                          "  fragColor = vec4(uColor.rgb * s, uColor.a);\n"
                                          "}\n";

struct EffectVertex {
    float x, y, z;
    EffectRgba rgba;
};

class EffectRendererRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    void SetUp() override
    {
        StartRenderer(GetParam());
        renderer->SetViewport(0, 0, kEffectTargetSize, kEffectTargetSize, 0.0f, 1.0f);
        renderer->ApplyRasterizerState(0, 0, false, 0.0f, 0.0f);
    }

    std::unique_ptr<VudoZIEffectRenderer> Effect(
        const std::string& vertex = kEffectVertexSource, const std::string& fragment = kEffectFragmentSource)
    {
        auto made = renderer->CreateEffectRenderer(vertex, fragment);
        return std::unique_ptr<VudoZIEffectRenderer>(static_cast<VudoZIEffectRenderer*>(made.release()));
    }

    // The lower-left half of the back buffer.
    std::unique_ptr<VudoZIVertexBufferRenderer> Triangle()
    {
        const std::vector<EffectVertex> data = {
            {-1, -1, 0, {255, 255, 255, 255}}, {1, -1, 0, {255, 255, 255, 255}}, {-1, 1, 0, {255, 255, 255, 255}}};
        auto created = renderer->CreateVertexBuffer(3);
        auto vertices = std::unique_ptr<VudoZIVertexBufferRenderer>(
            static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        vertices->SetVertexDeclaration(VertexPositionColor::getVertexDeclarationStatic());
        vertices->SetData(data.data(), 3, sizeof(EffectVertex));
        return vertices;
    }

    // The colour drawn inside the triangle, and the one left outside it.
    std::pair<EffectRgba, EffectRgba> Draw(VudoZIEffectRenderer& effect, const VudoZIVertexBufferRenderer& vertices)
    {
        renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0);
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.shaderProgram = &effect;
        const Matrix identity = Matrix::getIdentityProperty();
        renderer->DrawPrimitivesEx(vertices, identity, identity, identity, PrimitiveType::TriangleList, 1, params);
        std::vector<std::uint8_t> pixels(kEffectTargetSize * kEffectTargetSize * 4);
        renderer->ReadBackbuffer(0, 0, kEffectTargetSize, kEffectTargetSize, pixels.data());
        auto at = [&](int x, int y) {
            const auto i = static_cast<std::size_t>((y * kEffectTargetSize + x) * 4);
            return EffectRgba{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
        };
        return {at(2, kEffectTargetSize - 3), at(kEffectTargetSize - 3, 2)};
    }

    static std::array<float, 4> UniformValue(const VudoZIEffectRenderer& effect, const char* name)
    {
        const metagl::ProgramId program{effect.NativeProgram()};
        std::array<float, 4> values{-1, -1, -1, -1};
        metagl::glGetUniformfv(program, metagl::glGetUniformLocation(program, name), values.data());
        return values;
    }
};

TEST_P(EffectRendererRealGlTest, DrawsATriangleWithAUniformColour)
{
    const auto effect = Effect();
    ASSERT_TRUE(effect->IsValid()) << effect->GetCompileError();
    EXPECT_EQ(effect->GetCompileError(), "");
    const auto vertices = Triangle();
    effect->SetUniformVec4("uColor", 0.0f, 1.0f, 0.0f, 1.0f);
    const auto [inside, outside] = Draw(*effect, *vertices);
    EXPECT_EQ(inside, (EffectRgba{0, 255, 0, 255}));
    EXPECT_EQ(outside, (EffectRgba{0, 0, 0, 255}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(EffectRendererRealGlTest, BuildFailuresCarryTheStageAndTheDriversLog)
{
    struct Case {
        const char* name;
        std::string vertex;
        std::string fragment;
        const char* prefix;
    };
    const std::string fragmentReadingUnwritten = "#version 300 es\nprecision mediump float;\nin vec4 vNeverWritten;\n"
                                                 "out vec4 c;\nvoid main() { c = vNeverWritten; }\n";
    const Case cases[] = {
        {"vertex syntax", "#version 300 es\nvoid main() { gl_Position = vec4(1.0) }\n", kEffectFragmentSource, "VS: "},
        {"fragment syntax", kEffectVertexSource, "#version 300 es\nvoid main( {}\n", "FS: "},
        {"stages do not meet", kEffectVertexSource, fragmentReadingUnwritten, "Link: "},
    };
    for (const Case& c : cases) {
        const auto effect = Effect(c.vertex, c.fragment);
        EXPECT_FALSE(effect->IsValid()) << c.name;
        const std::string error = effect->GetCompileError();
        EXPECT_EQ(error.rfind(c.prefix, 0), 0u) << c.name << ": " << error;
        EXPECT_GT(error.size(), std::string(c.prefix).size()) << c.name << ": the driver's log is missing";
    }
    while (metagl::glGetError() != 0) {
    }
}

TEST_P(EffectRendererRealGlTest, FailedRebuildKeepsDrawingWithTheWorkingProgram)
{
    const auto effect = Effect();
    const auto vertices = Triangle();
    effect->SetUniformVec4("uColor", 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(effect->CompileProgram(kEffectVertexSource, "#version 300 es\nnot glsl\n"));
    EXPECT_EQ(effect->GetCompileError().rfind("FS: ", 0), 0u);
    EXPECT_TRUE(effect->IsValid());
    EXPECT_EQ(effect->RecordedUniforms().size(), 1u);
    EXPECT_EQ(Draw(*effect, *vertices).first, (EffectRgba{255, 0, 0, 255}));

    ASSERT_TRUE(effect->CompileProgram(kEffectVertexSource, kEffectFragmentSource));
    EXPECT_EQ(effect->GetCompileError(), "");
    EXPECT_TRUE(effect->RecordedUniforms().empty()) << "a new build starts without recorded values";
}

TEST_P(EffectRendererRealGlTest, UniformsComeBackAfterAContextLoss)
{
    const auto effect = Effect();
    const auto vertices = Triangle();
    const float scales[4] = {0.2f, 9.0f, 9.0f, 1.0f};
    effect->SetUniformVec4("uColor", 1.0f, 1.0f, 0.0f, 1.0f);
    effect->SetUniformFloatArray("uScale", scales, 4);
    effect->SetUniformInt("uUseScale", 1);
    const auto before = Draw(*effect, *vertices);
    ASSERT_NEAR(before.first[0], 51, 1) << "the array and the int took part";
    ASSERT_EQ(before.first[2], 0);
    const auto queriesBefore = effect->LocationQueryCount();

    testing::internal::CaptureStderr();
    renderer->DebugSimulateContextLoss();
    (void)testing::internal::GetCapturedStderr();

    ASSERT_TRUE(effect->IsValid()) << effect->GetCompileError();
    // The new context starts with its own viewport; the device sets it again after a reset.
    renderer->SetViewport(0, 0, kEffectTargetSize, kEffectTargetSize, 0.0f, 1.0f);
    const auto after = Draw(*effect, *vertices);
    EXPECT_EQ(after.first, before.first);
    EXPECT_EQ(after.second, before.second);
    EXPECT_GT(effect->LocationQueryCount(), queriesBefore) << "locations are looked up again in the new program";
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(EffectRendererRealGlTest, RecordsKeepOneValuePerLocationAndShape)
{
    const auto effect = Effect();
    for (int i = 0; i < 100; ++i) {
        effect->SetUniformFloat("uScale", static_cast<float>(i));
    }
    ASSERT_EQ(effect->RecordedUniforms().size(), 1u);
    EXPECT_EQ(effect->RecordedUniforms()[0].values, std::vector<float>{99.0f});

    const auto queries = effect->LocationQueryCount();
    effect->SetUniformVec4("uMissing", 1, 2, 3, 4);
    effect->SetUniformVec4("uMissing", 1, 2, 3, 4);
    EXPECT_EQ(effect->LocationQueryCount(), queries + 1) << "a missing name is asked for once";
    EXPECT_EQ(effect->RecordedUniforms().size(), 1u);

    const float none[1] = {7.0f};
    effect->SetUniformFloatArray("uScale", none, 0);
    EXPECT_EQ(effect->RecordedUniforms().size(), 1u) << "a count of 0 writes nothing";
}

TEST_P(EffectRendererRealGlTest, ShorterArrayWriteKeepsTheLongerOneBeforeIt)
{
    const std::string fragment = "#version 300 es\nprecision mediump float;\nuniform float uBones[8];\n"
                                 "out vec4 c;\nvoid main() { c = vec4(uBones[0] + uBones[7]); }\n";
    const auto effect = Effect(kEffectVertexSource, fragment);
    ASSERT_TRUE(effect->IsValid()) << effect->GetCompileError();
    const float eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const float four[4] = {10, 20, 30, 40};
    effect->SetUniformFloatArray("uBones", eight, 8);
    effect->SetUniformFloatArray("uBones", four, 4);
    ASSERT_EQ(effect->RecordedUniforms().size(), 2u);
    EXPECT_EQ(effect->RecordedUniforms()[0].count, 8);
    EXPECT_EQ(effect->RecordedUniforms()[1].count, 4);
    EXPECT_GE(effect->ArrayUniformLocation("uBones"), 0) << "the bare name or its [0] element resolves";

    testing::internal::CaptureStderr();
    renderer->DebugSimulateContextLoss();
    (void)testing::internal::GetCapturedStderr();
    const metagl::ProgramId program{effect->NativeProgram()};
    float last = 0.0f;
    float first = 0.0f;
    metagl::glGetUniformfv(program, metagl::glGetUniformLocation(program, "uBones[7]"), &last);
    metagl::glGetUniformfv(program, metagl::glGetUniformLocation(program, "uBones[0]"), &first);
    EXPECT_EQ(first, 10.0f);
    EXPECT_EQ(last, 8.0f) << "the longer write is replayed first";
}

TEST_P(EffectRendererRealGlTest, RenderTargetFlagsFollowTheBoundUnits)
{
    const std::string fragment = "#version 300 es\nprecision mediump float;\nuniform vec4 uRtFlipV;\n"
                                 "uniform sampler2D uTex0;\nuniform sampler2D uTex2;\nout vec4 c;\n"
                                 "void main() { c = uRtFlipV + texture(uTex0, vec2(0)) + texture(uTex2, vec2(0)); }\n";
    const auto effect = Effect(kEffectVertexSource, fragment);
    ASSERT_TRUE(effect->IsValid()) << effect->GetCompileError();
    VRA::Internal::Graphics::ImageData image;
    image.width = 1;
    image.height = 1;
    image.pixels = {1, 2, 3, 4};
    const auto plain = renderer->CreateTexture(image);
    const auto target = renderer->CreateRenderTarget2D(2, 2, 0, false, false, 0);

    effect->BindTexture(2, target.get());
    effect->BindTexture(0, plain.get());
    EXPECT_EQ(UniformValue(*effect, "uRtFlipV"), (std::array<float, 4>{0, 0, 1, 0}));

    // Binding the same kinds again sends nothing: a value put there by hand stays.
    effect->Bind();
    metagl::glUniform4f(metagl::glGetUniformLocation(metagl::ProgramId{effect->NativeProgram()}, "uRtFlipV"), 5, 5,
        5, 5);
    effect->BindTexture(2, target.get());
    effect->BindTexture(0, plain.get());
    effect->BindTexture(5, target.get());
    EXPECT_EQ(UniformValue(*effect, "uRtFlipV"), (std::array<float, 4>{5, 5, 5, 5}));
    effect->BindTexture(0, target.get());
    EXPECT_EQ(UniformValue(*effect, "uRtFlipV"), (std::array<float, 4>{1, 0, 1, 0}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(EffectRendererRealGlTest, SpriteUniformsNeedBothChannelVectors)
{
    const std::string fragment = "#version 300 es\nprecision mediump float;\nuniform vec4 uChannelMask;\n"
                                 "out vec4 c;\nvoid main() { c = uChannelMask; }\n";
    const auto effect = Effect(kEffectVertexSource, fragment);
    ASSERT_TRUE(effect->IsValid()) << effect->GetCompileError();
    effect->Bind();
    const float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float mask[4] = {1, 1, 1, 1};
    effect->SetSpriteBatchUniforms(matrix, mask, mask);
    EXPECT_EQ(UniformValue(*effect, "uChannelMask"), (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(effect->RecordedUniforms().empty());
}

INSTANTIATE_TEST_SUITE_P(Profiles, EffectRendererRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Core33") : std::string("Es30");
    });

}  // namespace
