#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/IOcclusionQueryRenderer.h"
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
#include <memory>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::VertexPositionColor;
using VRA::Internal::Renderers::GpuDrawParams;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::IOcclusionQueryRenderer;
using VRA::Internal::Renderers::RenderTargetBindingDescriptor;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

constexpr int kQueryTargetSize = 16;
constexpr int kCompareLess = 2;

struct QueryQuadVertex {
    float x, y, z;
    std::array<std::uint8_t, 4> rgba;
};
static_assert(sizeof(QueryQuadVertex) == 16);

class OcclusionQueryRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    OcclusionQueryRealGlTest() : RendererOnHeadlessGl(kQueryTargetSize)
    {
        StartDrawingRenderer(GetParam());
        quad = QuadAtDepth(0.5f);
    }

    ~OcclusionQueryRealGlTest() override
    {
        quad.reset();
    }

    // Two triangles over the whole target: every pixel once.
    std::unique_ptr<VudoZIVertexBufferRenderer> QuadAtDepth(float z)
    {
        const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
        const std::vector<QueryQuadVertex> data{{-1, -1, z, white}, {1, -1, z, white}, {-1, 1, z, white},
            {-1, 1, z, white}, {1, -1, z, white}, {1, 1, z, white}};
        auto created = renderer->CreateVertexBuffer(static_cast<int>(data.size()));
        auto vertices = std::unique_ptr<VudoZIVertexBufferRenderer>(
            static_cast<VudoZIVertexBufferRenderer*>(created.release()));
        vertices->SetVertexDeclaration(VertexPositionColor::getVertexDeclarationStatic());
        vertices->SetData(data.data(), static_cast<int>(data.size()), sizeof(QueryQuadVertex));
        return vertices;
    }

    void DrawQuad()
    {
        GpuDrawParams params = GpuDrawParams::Defaults();
        params.vertexColorEnabled = true;
        const Matrix identity = Matrix::getIdentityProperty();
        renderer->DrawPrimitivesEx(*quad, identity, identity, identity, PrimitiveType::TriangleList, 2, params);
    }

    static bool WaitForResult(const IOcclusionQueryRenderer& query)
    {
        metagl::glFinish();
        for (int attempt = 0; attempt < 1000; ++attempt) {
            if (query.IsComplete()) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] bool Desktop() const { return GetParam() == GlProfile::OpenGL33Core; }

    std::unique_ptr<VudoZIVertexBufferRenderer> quad;
};

TEST_P(OcclusionQueryRealGlTest, CountsTheSamplesThatPassOrWhetherAnyDid)
{
    struct Case {
        const char* name;
        float clearDepth;
        int scissorX;
        int scissorY;
        int scissorWidth;
        int scissorHeight;
        int exactCount;
    };
    const Case cases[] = {
        {"whole target", 1.0f, 0, 0, kQueryTargetSize, kQueryTargetSize, kQueryTargetSize * kQueryTargetSize},
        {"scissored to 5 x 3", 1.0f, 2, 4, 5, 3, 15},
        {"behind the cleared depth", 0.0f, 0, 0, kQueryTargetSize, kQueryTargetSize, 0},
    };
    const auto query = renderer->CreateOcclusionQuery();
    ASSERT_NE(query, nullptr);
    EXPECT_FALSE(query->PixelCountIsPreciseEXT()) << "nothing is known before the first Begin";
    EXPECT_FALSE(query->IsComplete());
    EXPECT_EQ(query->PixelCount(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->ApplyRasterizerState(0, 0, true, 0.0f, 0.0f);
        renderer->SetScissorRect(0, 0, kQueryTargetSize, kQueryTargetSize);
        renderer->ClearColorDepthAndStencil(0, 0, 0, 1, c.clearDepth, 0);
        renderer->SetScissorRect(c.scissorX, c.scissorY, c.scissorWidth, c.scissorHeight);
        renderer->ApplyDepthStencilState(true, true, kCompareLess, false, 0, 0, 0, 0, -1, -1, 0, false, 0, 0, 0, 0);

        query->Begin();
        EXPECT_FALSE(query->IsComplete()) << "a running query has no result";
        DrawQuad();
        query->End();
        ASSERT_TRUE(WaitForResult(*query));

        EXPECT_EQ(query->PixelCountIsPreciseEXT(), Desktop());
        const int expected = Desktop() ? c.exactCount : (c.exactCount > 0 ? 1 : 0);
        EXPECT_EQ(query->PixelCount(), expected);
        EXPECT_EQ(metagl::glGetError(), 0u);
    }
}

TEST_P(OcclusionQueryRealGlTest, SecondBeginWhileRunningIsRefusedWithoutAGlError)
{
    const auto first = renderer->CreateOcclusionQuery();
    const auto second = renderer->CreateOcclusionQuery();
    first->Begin();
    EXPECT_THROW(first->Begin(), System::InvalidOperationException) << "the same query again";
    EXPECT_THROW(second->Begin(), System::InvalidOperationException) << "another query of the renderer";
    EXPECT_EQ(metagl::glGetError(), 0u);

    // Two targets drain pending GL errors and refuse to bind when there are any.
    const auto a = renderer->CreateRenderTarget2D(4, 4, 0, false, false, 0);
    const auto b = renderer->CreateRenderTarget2D(4, 4, 0, false, false, 0);
    RenderTargetBindingDescriptor bindings[2];
    bindings[0].renderTarget = a.get();
    bindings[1].renderTarget = b.get();
    for (auto& binding : bindings) {
        binding.width = 4;
        binding.height = 4;
    }
    EXPECT_NO_THROW(renderer->SetRenderTargets(bindings, 2));
    EXPECT_EQ(renderer->BoundTarget().attachmentCount, 2);
    renderer->SetRenderTargets(nullptr, 0);

    first->End();
    second->Begin();
    DrawQuad();
    second->End();
    ASSERT_TRUE(WaitForResult(*second));
    EXPECT_GT(second->PixelCount(), 0);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(OcclusionQueryRealGlTest, EndWithoutBeginLeavesNoGlError)
{
    const auto running = renderer->CreateOcclusionQuery();
    const auto idle = renderer->CreateOcclusionQuery();
    idle->End();
    EXPECT_EQ(metagl::glGetError(), 0u);

    running->Begin();
    idle->End();
    EXPECT_THROW(idle->Begin(), System::InvalidOperationException) << "another query's End ended nothing";
    running->End();
    EXPECT_TRUE(WaitForResult(*running));
    EXPECT_FALSE(idle->IsComplete());
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(OcclusionQueryRealGlTest, DestroyingARunningQueryFreesTheTarget)
{
    auto abandoned = renderer->CreateOcclusionQuery();
    const auto next = renderer->CreateOcclusionQuery();
    abandoned->Begin();
    abandoned.reset();
    EXPECT_EQ(metagl::glGetError(), 0u);

    next->Begin();
    DrawQuad();
    next->End();
    ASSERT_TRUE(WaitForResult(*next));
    EXPECT_GT(next->PixelCount(), 0);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(OcclusionQueryRealGlTest, PendingResultIsDiscardedByTheNextBegin)
{
    const auto query = renderer->CreateOcclusionQuery();
    query->Begin();
    DrawQuad();
    query->End();
    // No wait: the result may still be pending, and must not be read as the new one.
    renderer->ApplyRasterizerState(0, 0, true, 0.0f, 0.0f);
    renderer->SetScissorRect(0, 0, 1, 1);
    query->Begin();
    DrawQuad();
    query->End();
    ASSERT_TRUE(WaitForResult(*query));
    EXPECT_EQ(query->PixelCount(), 1);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(OcclusionQueryRealGlTest, ContextLossClearsTheResultUntilTheQueryRunsAgain)
{
    const auto query = renderer->CreateOcclusionQuery();
    query->Begin();
    DrawQuad();
    testing::internal::CaptureStderr();
    renderer->DebugSimulateContextLoss();
    (void)testing::internal::GetCapturedStderr();
    query->End();
    EXPECT_FALSE(query->IsComplete());
    EXPECT_EQ(query->PixelCount(), 0);
    EXPECT_EQ(metagl::glGetError(), 0u);

    quad = QuadAtDepth(0.5f);
    renderer->SetViewport(0, 0, kQueryTargetSize, kQueryTargetSize, 0.0f, 1.0f);
    query->Begin();
    DrawQuad();
    query->End();
    ASSERT_TRUE(WaitForResult(*query));
    EXPECT_GT(query->PixelCount(), 0);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Profiles, OcclusionQueryRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es30");
    });

}  // namespace
