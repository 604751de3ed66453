#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/CompiledEffectDescription.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/ICompiledEffectRuntime.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/RenderTargetBindingDescriptor.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIIndexBufferRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

constexpr int kStockTargetSize = 16;
using Rgba = std::array<std::uint8_t, 4>;

struct StockColoredVertex {
    float x, y, z;
    Rgba rgba;
};
static_assert(sizeof(StockColoredVertex) == 16);

constexpr Rgba kStockRed{255, 0, 0, 255};
constexpr Rgba kStockGreen{0, 255, 0, 255};
constexpr Rgba kStockClear{0, 0, 0, 255};

// The lower-left half of the target, one colour.
std::vector<StockColoredVertex> LowerLeftTriangle(const Rgba& colour)
{
    return {{-1, -1, 0, colour}, {1, -1, 0, colour}, {-1, 1, 0, colour}};
}

class StockDrawRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    StockDrawRealGlTest() : RendererOnHeadlessGl(kStockTargetSize) {}

    void Make() { StartDrawingRenderer(GetParam()); }

    std::unique_ptr<VudoZIVertexBufferRenderer> Vertices(const std::vector<StockColoredVertex>& data)
    {
        return RendererOnHeadlessGl::Vertices(data, VertexPositionColor::getVertexDeclarationStatic());
    }

    void ClearTarget() { renderer->ClearColorDepthAndStencil(0, 0, 0, 1, 1.0f, 0); }

    // Rows from the top.
    static Rgba PixelAt(const std::vector<std::uint8_t>& pixels, int x, int y)
    {
        const auto i = static_cast<std::size_t>((y * kStockTargetSize + x) * 4);
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    static GpuDrawParams VertexColoured()
    {
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.vertexColorEnabled = true;
        return params;
    }

    const Matrix identity = Matrix::getIdentityProperty();
};

TEST_P(StockDrawRealGlTest, ColoredTriangleReachesTheBackBuffer)
{
    struct Case {
        const char* name;
        bool vertexColor;
        std::array<float, 4> diffuse;
        Rgba expected;
    };
    const Case cases[] = {
        {"vertex colour", true, {1, 1, 1, 1}, kStockRed},
        {"diffuse tints the vertex colour", true, {0.5f, 1, 1, 1}, {128, 0, 0, 255}},
        {"diffuse alone when vertex colour is off", false, {0, 1, 0, 1}, kStockGreen},
    };
    Make();
    auto vertices = Vertices(LowerLeftTriangle(kStockRed));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = VertexColoured();
        params.vertexColorEnabled = c.vertexColor;
        std::copy(c.diffuse.begin(), c.diffuse.end(), params.diffuseColor);
        ClearTarget();
        renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1, params);
        EXPECT_EQ(metagl::glGetError(), 0u);
        const auto pixels = ReadTarget();
        const Rgba inside = PixelAt(pixels, 2, kStockTargetSize - 3);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(inside[i], c.expected[i], 1) << "channel " << i;
        }
        EXPECT_EQ(PixelAt(pixels, kStockTargetSize - 3, 2), kStockClear);
    }
}

TEST_P(StockDrawRealGlTest, RepeatedDrawSendsNoStateAgain)
{
    Make();
    auto vertices = Vertices(LowerLeftTriangle(kStockRed));
    const GpuDrawParams params = VertexColoured();
    const Matrix world = Matrix::CreateTranslation(0.25f, 0.0f, 0.0f);
    renderer->DrawPrimitivesEx(*vertices, world, identity, identity, PrimitiveType::TriangleList, 1, params);
    const auto layouts = renderer->GetVertexLayoutSpecificationCountEXT();
    const auto uploads = renderer->GetStockUniformUploadCountEXT();
    const auto binds = renderer->GetTextureBindCountEXT();
    EXPECT_GT(uploads, 0u);

    renderer->DrawPrimitivesEx(*vertices, world, identity, identity, PrimitiveType::TriangleList, 1, params);
    EXPECT_EQ(renderer->GetVertexLayoutSpecificationCountEXT(), layouts);
    EXPECT_EQ(renderer->GetStockUniformUploadCountEXT(), uploads);
    EXPECT_EQ(renderer->GetTextureBindCountEXT(), binds);

    // A changed transform is sent, and only that.
    renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, PrimitiveType::TriangleList, 1, params);
    EXPECT_EQ(renderer->GetStockUniformUploadCountEXT(), uploads + 1);
    EXPECT_EQ(renderer->GetVertexLayoutSpecificationCountEXT(), layouts);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(StockDrawRealGlTest, NegativeBaseVertexWithoutBaseVertexDrawsMatchesPlainIndices)
{
    platform.hideBaseVertexDraws = true;
    Make();
    std::vector<StockColoredVertex> data = LowerLeftTriangle(kStockGreen);
    const auto red = LowerLeftTriangle(kStockRed);
    data.insert(data.end(), {{1, 1, 0, kStockRed}, {-1, 1, 0, kStockRed}, {1, -1, 0, kStockRed}});
    data.insert(data.end(), red.begin(), red.end());
    auto vertices = Vertices(data);
    auto indices = Indices({0, 1, 2, 3, 4, 5, 3, 4, 5});

    GpuDrawParams plain = VertexColoured();
    ClearTarget();
    renderer->DrawIndexedPrimitivesEx(
        *vertices, *indices, identity, identity, identity, PrimitiveType::TriangleList, 2, plain);
    const auto expected = ReadTarget();
    ASSERT_EQ(PixelAt(expected, 2, kStockTargetSize - 3), kStockGreen);
    ASSERT_EQ(PixelAt(expected, kStockTargetSize - 3, 2), kStockRed);

    // Indices 3..5 then 6..8 shifted back by three vertices name the same two triangles.
    GpuDrawParams rebased = VertexColoured();
    rebased.startIndex = 3;
    rebased.baseVertex = -3;
    auto shifted = Indices({9, 9, 9, 3, 4, 5, 6, 7, 8});
    ClearTarget();
    renderer->DrawIndexedPrimitivesEx(
        *vertices, *shifted, identity, identity, identity, PrimitiveType::TriangleList, 2, rebased);
    EXPECT_EQ(metagl::glGetError(), 0u);
    EXPECT_EQ(ReadTarget(), expected);
}

TEST_P(StockDrawRealGlTest, StockDrawIntoTwoTargetsWritesTheFirstAndLeavesBothOutputsOn)
{
    Make();
    auto vertices = Vertices(LowerLeftTriangle(kStockRed));
    auto indices = Indices({0, 1, 2});
    auto first = renderer->CreateRenderTarget2D(kStockTargetSize, kStockTargetSize, 0, false, false, 1);
    auto second = renderer->CreateRenderTarget2D(kStockTargetSize, kStockTargetSize, 0, false, false, 1);
    VRA::Internal::Renderers::RenderTargetBindingDescriptor bindings[2];
    bindings[0].renderTarget = first.get();
    bindings[1].renderTarget = second.get();
    for (auto& binding : bindings) {
        binding.width = kStockTargetSize;
        binding.height = kStockTargetSize;
    }
    renderer->SetRenderTargets(bindings, 2);
    renderer->SetViewport(0, 0, kStockTargetSize, kStockTargetSize, 0.0f, 1.0f);
    renderer->Clear(0, 0, 0, 1);
    renderer->DrawIndexedPrimitivesEx(
        *vertices, *indices, identity, identity, identity, PrimitiveType::TriangleList, 1, VertexColoured());
    metagl::GLint secondOutput = 0;
    metagl::glGetIntegerv(static_cast<metagl::GetParameter>(0x8826), &secondOutput);
    EXPECT_EQ(secondOutput, 0x8CE1) << "the second target is written again after the draw";
    renderer->SetRenderTarget2D(nullptr);

    std::vector<std::uint8_t> pixel(4);
    const int y = kStockTargetSize - 3;
    ASSERT_TRUE(first->GetData(0, 2, y, 1, 1, pixel.data(), 4));
    EXPECT_EQ(pixel, (std::vector<std::uint8_t>{255, 0, 0, 255}));
    ASSERT_TRUE(second->GetData(0, 2, y, 1, 1, pixel.data(), 4));
    EXPECT_EQ(pixel, (std::vector<std::uint8_t>{0, 0, 0, 255}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

// A runtime this renderer did not make: the compiled route refuses it before drawing.
class StockBenchCompiledEffect final : public VRA::Internal::Renderers::ICompiledEffectRuntime {
public:
    std::unique_ptr<ICompiledEffectRuntime> Clone() const override { return nullptr; }
    const VRA::Internal::Renderers::CompiledEffectDescription& GetDescription() const override
    {
        return description_;
    }
    void SetTechnique(unsigned) override {}
    void SetParameterValue(unsigned, const void*, std::size_t) override {}
    void SetParameterTexture(unsigned, Microsoft::Xna::Framework::Graphics::Texture*) override {}
    void ApplyPass(unsigned, const VRA::Internal::Renderers::CompiledEffectDeviceState&,
        VRA::Internal::Renderers::CompiledEffectPassStateChanges&) override
    {
    }

private:
    VRA::Internal::Renderers::CompiledEffectDescription description_;
};

TEST_P(StockDrawRealGlTest, RefusedDrawsThrowBeforeDrawing)
{
    Make();
    auto vertices = Vertices(LowerLeftTriangle(kStockRed));
    StockBenchCompiledEffect compiled;
    GpuDrawParams compiledDraw = VertexColoured();
    compiledDraw.compiledEffect = &compiled;
    struct Case {
        const char* name;
        PrimitiveType type;
        const GpuDrawParams* params;
        std::function<void(const std::function<void()>&)> expectThrow;
    };
    const auto invalid = [](const std::function<void()>& draw) {
        EXPECT_THROW(draw(), System::InvalidOperationException);
    };
    const auto foreign = [](const std::function<void()>& draw) { EXPECT_THROW(draw(), std::runtime_error); };
    const GpuDrawParams plain = VertexColoured();
    const std::vector<Case> cases = {
        {"unknown primitive type", static_cast<PrimitiveType>(5), &plain, invalid},
        {"compiled effect of another renderer", PrimitiveType::TriangleList, &compiledDraw, foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTarget();
        c.expectThrow([&] {
            renderer->DrawPrimitivesEx(*vertices, identity, identity, identity, c.type, 1, *c.params);
        });
        EXPECT_EQ(PixelAt(ReadTarget(), 2, kStockTargetSize - 3), kStockClear);
        EXPECT_EQ(metagl::glGetError(), 0u);
    }
}

// Per-instance world matrices: one translation per instance, column by column.
std::vector<float> TranslationColumns(const std::vector<std::pair<float, float>>& offsets)
{
    std::vector<float> columns;
    for (const auto& [x, y] : offsets) {
        columns.insert(columns.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, 0, 1});
    }
    return columns;
}

std::vector<Microsoft::Xna::Framework::Graphics::VertexElement> Vector4Elements(int count)
{
    using Microsoft::Xna::Framework::Graphics::VertexElementFormat;
    using Microsoft::Xna::Framework::Graphics::VertexElementUsage;
    std::vector<Microsoft::Xna::Framework::Graphics::VertexElement> elements;
    for (int i = 0; i < count; ++i) {
        elements.push_back({i * 16, VertexElementFormat::Vector4, VertexElementUsage::TextureCoordinate, 1 + i});
    }
    return elements;
}

class StockInstancedRealGlTest : public StockDrawRealGlTest {
protected:
    // A triangle in the lower-left quadrant, drawn once per instance.
    void MakeScene()
    {
        Make();
        vertices = Vertices({{-1, -1, 0, kStockRed}, {0, -1, 0, kStockRed}, {-1, 0, 0, kStockRed}});
        indices = Indices({0, 1, 2});
    }

    std::unique_ptr<VudoZIVertexBufferRenderer> InstanceData(const std::vector<float>& values, int elements)
    {
        const int stride = elements * 16;
        const int count = static_cast<int>(values.size() * sizeof(float)) / stride;
        auto created = renderer->CreateVertexBuffer(count);
        auto buffer = std::unique_ptr<VudoZIVertexBufferRenderer>(
            static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        buffer->SetVertexDeclaration(
            Microsoft::Xna::Framework::Graphics::VertexDeclaration(stride, Vector4Elements(elements)));
        buffer->SetData(values.data(), count, static_cast<std::size_t>(stride));
        return buffer;
    }

    static void AddStream(GpuDrawParams& params, const VudoZIVertexBufferRenderer& buffer, int frequency,
        int vertexOffset = 0)
    {
        auto& stream = params.streams[params.streamCount++];
        stream.vertexBuffer = &buffer;
        stream.instanceFrequency = frequency;
        stream.vertexOffset = vertexOffset;
    }

    GpuDrawParams InstancedParams(const VudoZIVertexBufferRenderer& instances, int frequency)
    {
        GpuDrawParams params = VertexColoured();
        AddStream(params, *vertices, 0);
        AddStream(params, instances, frequency);
        params.perVertexStride = sizeof(StockColoredVertex);
        return params;
    }

    float InstancedUniform()
    {
        const auto& program = renderer->StockProgramEXT(0);
        float value = -1.0f;
        program.program.get_uniform_fv(program.Location(VRA::Internal::Renderers::VudoZI::kSlotVraInstanced), &value);
        return value;
    }

    std::unique_ptr<VudoZIVertexBufferRenderer> vertices;
    std::unique_ptr<VudoZIIndexBufferRenderer> indices;
};

TEST_P(StockInstancedRealGlTest, InstanceMatricesPlaceEachInstanceAtItsFrequency)
{
    struct Case {
        int frequency;
        Rgba upperRight;
    };
    MakeScene();
    for (const Case c : {Case{1, kStockRed}, Case{3, kStockClear}}) {
        SCOPED_TRACE(c.frequency);
        auto instances = InstanceData(TranslationColumns({{0, 0}, {1, 1}}), 4);
        const GpuDrawParams params = InstancedParams(*instances, c.frequency);
        ClearTarget();
        renderer->DrawInstancedPrimitivesEx(
            *vertices, *indices, identity, identity, identity, PrimitiveType::TriangleList, 1, 2, params);
        EXPECT_EQ(metagl::glGetError(), 0u);
        const auto pixels = ReadTarget();
        EXPECT_EQ(PixelAt(pixels, 2, kStockTargetSize - 3), kStockRed);
        EXPECT_EQ(PixelAt(pixels, 9, 6), c.upperRight);
        EXPECT_EQ(InstancedUniform(), 0.0f);
    }
}

TEST_P(StockInstancedRealGlTest, InstanceAttributesOfABufferWithoutDeclarationAreTakenBack)
{
    MakeScene();
    auto bare = renderer->CreateVertexBuffer(3);
    auto* plain = static_cast<VudoZIVertexBufferRenderer*>(bare.get());
    const auto triangle = LowerLeftTriangle(kStockRed);
    plain->SetData(triangle.data(), 3, sizeof(StockColoredVertex));
    auto instances = InstanceData(TranslationColumns({{0, 0}}), 4);
    GpuDrawParams params = VertexColoured();
    AddStream(params, *plain, 0);
    AddStream(params, *instances, 1);
    ClearTarget();
    renderer->DrawInstancedPrimitivesEx(
        *plain, *indices, identity, identity, identity, PrimitiveType::TriangleList, 1, 1, params);
    EXPECT_EQ(metagl::glGetError(), 0u);
    EXPECT_EQ(PixelAt(ReadTarget(), 2, kStockTargetSize - 3), kStockRed);

    plain->BindForDraw();
    for (unsigned location = 12; location < 16; ++location) {
        SCOPED_TRACE(location);
        metagl::GLint enabled = -1;
        metagl::GLint divisor = -1;
        metagl::glGetVertexAttribiv(
            metagl::AttribLocation{location}, metagl::VertexAttribParameter::VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        metagl::glGetVertexAttribiv(
            metagl::AttribLocation{location}, metagl::VertexAttribParameter::VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
        EXPECT_EQ(enabled, 0);
        EXPECT_EQ(divisor, 0);
    }
    VudoZIVertexBufferRenderer::UnbindAfterDraw();
}

TEST_P(StockInstancedRealGlTest, StreamsBeyondTheAttributeBudgetAreRefusedBeforeDrawing)
{
    constexpr const char* kBudget = "16-attribute XNA profile limit";
    constexpr const char* kOffset = "nonzero vertex-buffer offset";
    MakeScene();
    auto sixColumns = InstanceData(std::vector<float>(24, 0.0f), 6);
    auto fourColumns = InstanceData(TranslationColumns({{0, 0}}), 4);
    auto bare = renderer->CreateVertexBuffer(3);
    auto* plain = static_cast<VudoZIVertexBufferRenderer*>(bare.get());
    const auto triangle = LowerLeftTriangle(kStockRed);
    plain->SetData(triangle.data(), 3, sizeof(StockColoredVertex));
    auto thirteen = InstanceData(std::vector<float>(13 * 4 * 3, 0.0f), 13);

    struct Case {
        const char* name;
        const VudoZIVertexBufferRenderer* drawn;
        std::function<void(GpuDrawParams&)> streams;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a second instance stream after six columns", vertices.get(),
            [&](GpuDrawParams& p) {
                AddStream(p, *vertices, 0);
                AddStream(p, *sixColumns, 1);
                AddStream(p, *fourColumns, 1);
            },
            kBudget},
        {"an instance stream without declaration", vertices.get(),
            [&](GpuDrawParams& p) {
                AddStream(p, *vertices, 0);
                AddStream(p, *plain, 1);
            },
            kBudget},
        {"more than twelve per-vertex elements", vertices.get(),
            [&](GpuDrawParams& p) {
                AddStream(p, *vertices, 0);
                AddStream(p, *thirteen, 0);
                AddStream(p, *fourColumns, 1);
            },
            kBudget},
        {"a vertex offset without declaration", plain,
            [&](GpuDrawParams& p) {
                AddStream(p, *plain, 0, 5);
                AddStream(p, *fourColumns, 1);
            },
            kOffset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GpuDrawParams params = VertexColoured();
        c.streams(params);
        const auto layouts = renderer->GetVertexLayoutSpecificationCountEXT();
        try {
            renderer->DrawInstancedPrimitivesEx(
                *c.drawn, *indices, identity, identity, identity, PrimitiveType::TriangleList, 1, 1, params);
            ADD_FAILURE() << "expected InvalidOperationException";
        } catch (const System::InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(renderer->GetVertexLayoutSpecificationCountEXT(), layouts);
    }
    EXPECT_EQ(metagl::glGetError(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Profiles, StockInstancedRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

INSTANTIATE_TEST_SUITE_P(Profiles, StockDrawRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

}  // namespace
