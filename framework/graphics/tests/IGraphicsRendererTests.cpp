#include "framework/platform/tests/LogCapture.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/IRenderTargetCubeRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/graphics/tests/RecordingRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

using VRA::GraphicsCapability;
using VRA::Unsupported3DGraphicsCallBehavior;
using VRA::Internal::Renderers::IIndexBufferRenderer;
using VRA::Internal::Renderers::IRenderTargetCubeRenderer;
using VRA::Internal::Renderers::IRenderTargetRenderer;
using VRA::Internal::Renderers::IVertexBufferRenderer;
using VRA::Testing::MinimalRenderer;
using VRA::Testing::RecordingRenderer;
using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;

namespace {

constexpr int Reach = 0;
constexpr int HiDef = 1;

const VRA::Internal::Renderers::GpuDrawParams& NoDrawParams()
{
    return VRA::Internal::Renderers::GpuDrawParams::Defaults();
}

std::string RuntimeErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST(RendererDefaults, ProfileLimitsCountEveryNonHiDefValueAsReach)
{
    MinimalRenderer renderer;
    struct Case {
        int profile;
        int texture, cube, volume, targets;
    };
    for (const Case c : {Case{Reach, 2048, 512, 0, 1}, Case{HiDef, 4096, 4096, 256, 4}, Case{7, 2048, 512, 0, 1},
             Case{-1, 2048, 512, 0, 1}}) {
        SCOPED_TRACE(c.profile);
        EXPECT_EQ(renderer.GetMaxTextureSizeForProfileEXT(c.profile), c.texture);
        EXPECT_EQ(renderer.GetMaxCubeSizeForProfileEXT(c.profile), c.cube);
        EXPECT_EQ(renderer.GetMaxVolumeExtentForProfileEXT(c.profile), c.volume);
        EXPECT_EQ(renderer.GetMaxRenderTargetsForProfileEXT(c.profile), c.targets);
    }
}

TEST(RendererDefaults, FailuresOfMissingOperationsAreLoud)
{
    MinimalRenderer renderer;
    EXPECT_EQ(RuntimeErrorOf([&] { renderer.ReadBackbuffer(0, 0, 1, 1, nullptr); }),
        "ReadBackbuffer: not implemented in this renderer");
    EXPECT_EQ(RuntimeErrorOf([&] { (void)renderer.CreateIndexBuffer32(3); }),
        "IGraphicsRenderer::CreateIndexBuffer32: 32-bit index buffers are not supported by this renderer");
    EXPECT_EQ(RuntimeErrorOf([&] { renderer.DiscardRenderTargetColorsEXT(0x2, 0, 0, 0, 0); }),
        "Renderer has no attachment-selective discard operation.");
    EXPECT_NO_THROW(renderer.DiscardRenderTargetColorsEXT(0, 0, 0, 0, 0));
}

TEST(RendererDefaults, NeutralAnswersOfAMinimalRenderer)
{
    MinimalRenderer renderer;
    EXPECT_EQ(renderer.AcquireThreadContextLeaseEXT(
                  VRA::Internal::Renderers::RendererThreadContextLeaseRelease::Frame),
        nullptr);
    EXPECT_EQ(renderer.GetSwapIntervalEXT(), -1);
    EXPECT_EQ(renderer.GetAppliedBackBufferFormatEXT(5), 5);
    EXPECT_EQ(renderer.GetAppliedMultiSampleCountEXT(4), 4);
    EXPECT_EQ(renderer.GetAppliedDepthStencilFormatEXT(3), 3);
    EXPECT_EQ(renderer.ApplyMultiSampleCount(8), 0);
    EXPECT_EQ(renderer.GetMaxVertexStreams(), 16);
    EXPECT_EQ(renderer.GetMaxTextureDimension(), 16384);
    EXPECT_TRUE(renderer.RequiresManagedBufferedDrawRangeValidationEXT());
    EXPECT_TRUE(renderer.TryBeginDrawEXT());
    EXPECT_EQ(renderer.MultiSampleMaskSupportEXT(), VRA::RendererFeatureSupport::Unsupported);
    EXPECT_EQ(renderer.GetSurfaceFormatUsageSupportEXT(0), VRA::RendererFormatSupport{});
    EXPECT_TRUE(renderer.SetDisplayColorSpaceEXT(VRA::DisplayColorSpace::Srgb));
    EXPECT_FALSE(renderer.SetDisplayColorSpaceEXT(static_cast<VRA::DisplayColorSpace>(1)));
    EXPECT_TRUE(renderer.GetAdditionalLimitationsTextEXT().empty());
    EXPECT_EQ(renderer.CreateRenderTarget2DEXT(4, 4, 0, false, false, 0, 0), nullptr);

    float outX = 7;
    float outY = 9;
    EXPECT_FALSE(renderer.TransformWindowToLogical(1, 2, outX, outY));
    EXPECT_EQ(outX, 7);
    EXPECT_EQ(outY, 9);
}

TEST(RendererDefaults, DefaultViewportRectIsTheOverriddenViewportSize)
{
    MinimalRenderer renderer;
    renderer.viewportWidth = 1280;
    renderer.viewportHeight = 720;
    int x = -1, y = -1, w = 0, h = 0;
    renderer.GetDefaultViewportRect(x, y, w, h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
}

// Forwarding defaults reach the overrides of the operations they call.
class ClassifyingRenderer : public MinimalRenderer {
public:
    int ClassifySurfaceFormatEXT(int format) override { return format == 4 ? 1 : 2; }
    int ClassifyRenderTargetFormatEXT(int format) override { return format == 0 ? 1 : 2; }
    int GetMultiSampleCount() override { return 4; }
};

TEST(RendererDefaults, CubeClassificationsAndMultisamplingForwardToOverrides)
{
    ClassifyingRenderer renderer;
    EXPECT_EQ(renderer.ClassifyTextureCubeFormatEXT(4), 1);
    EXPECT_EQ(renderer.ClassifyTextureCubeFormatEXT(5), 2);
    EXPECT_EQ(renderer.ClassifyRenderTargetCubeFormatEXT(0), 1);
    EXPECT_EQ(renderer.ClassifyTexture3DFormatEXT(4), 0);
    EXPECT_EQ(renderer.ApplyMultiSampleCount(2), 4);
}

class DepthRenderer : public MinimalRenderer {
public:
    bool depthStencil = true;
    std::optional<bool> depth;
    std::optional<bool> stencil;
    bool SupportsDepthStencil() override { return depthStencil; }
    bool SupportsDepthBuffer() override { return depth.value_or(MinimalRenderer::SupportsDepthBuffer()); }
    bool SupportsStencilBuffer() override { return stencil.value_or(MinimalRenderer::SupportsStencilBuffer()); }
};

TEST(RendererDefaults, RealBackBufferAttachmentsFollowTheDepthQueries)
{
    MinimalRenderer plain;
    for (const bool requested : {false, true}) {
        EXPECT_EQ(plain.HasRealBackBufferDepthBuffer(requested), requested);
        EXPECT_EQ(plain.HasRealBackBufferStencilBuffer(requested), requested);
    }

    // Separate buffers without combined formats are always there.
    DepthRenderer separate;
    separate.depthStencil = false;
    separate.depth = true;
    separate.stencil = false;
    EXPECT_TRUE(separate.HasRealBackBufferDepthBuffer(false));
    EXPECT_FALSE(separate.HasRealBackBufferStencilBuffer(true));
    EXPECT_FALSE(separate.SupportsCapability(GraphicsCapability::StencilBuffer));

    DepthRenderer none;
    none.depthStencil = false;
    EXPECT_FALSE(none.HasRealBackBufferDepthBuffer(true));
    EXPECT_FALSE(none.SupportsCapability(GraphicsCapability::StencilBuffer));
}

TEST(RendererDefaults, CapabilityTable)
{
    MinimalRenderer renderer;
    for (int value = -2; value <= 20; ++value) {
        SCOPED_TRACE(value);
        const bool expected = value >= 0 && value <= 16 && value != 9 && value != 13 && value != 14 && value != 15
            && value != 16;
        EXPECT_EQ(renderer.SupportsCapability(static_cast<GraphicsCapability>(value)), expected);
    }

    class CompiledRenderer : public MinimalRenderer {
        bool SupportsCompiledEffects() override { return true; }
        bool SupportsHalfFloatTextureLinearFilteringEXT() override { return true; }
    } compiled;
    EXPECT_TRUE(compiled.SupportsCapability(GraphicsCapability::CompiledEffects));
    EXPECT_TRUE(compiled.SupportsCapability(GraphicsCapability::Float16TextureLinearFiltering));
}

class CubeTarget : public IRenderTargetCubeRenderer {
public:
    int boundFace = -1;
    int GetSize() const override { return 16; }
    void BindAsRenderTargetFace(int face) override { boundFace = face; }
    void UnbindAsRenderTarget() override {}
    unsigned GetGLHandle() const override { return 0; }
    int GetMultiSampleCount() const override { return 0; }
    int DepthBufferBitsEXT() const override { return 24; }
};

TEST(RendererDefaults, CubeFaceBindingGoesToTheCubeOrBackToTheBackBuffer)
{
    RecordingRenderer renderer;
    CubeTarget cube;
    renderer.SetRenderTargetCubeFace(&cube, 2);
    EXPECT_EQ(cube.boundFace, 2);
    EXPECT_TRUE(renderer.calls.empty());

    renderer.SetRenderTargetCubeFace(nullptr, 3);
    EXPECT_EQ(renderer.calls, std::vector<std::string>{"SetRenderTarget2D null"});
}

class ColorTarget : public IRenderTargetRenderer {
public:
    int GetWidth() const override { return 1; }
    int GetHeight() const override { return 1; }
    void BindAsRenderTarget() override {}
    void UnbindAsRenderTarget() override {}
    unsigned GetColorGLHandle() const override { return 0; }
    int DepthBufferBitsEXT() const override { return 0; }
    bool HasRealDepthBuffer(bool) const override { return false; }
};

TEST(ResourceRendererDefaults, StencilFollowsTheOverriddenDepthAnswer)
{
    ColorTarget target;
    EXPECT_FALSE(target.HasRealStencilBuffer(true));
    EXPECT_EQ(target.GetAppliedDepthStencilFormatEXT(3), 3);
    EXPECT_EQ(target.GetMultiSampleCount(), 0);

    CubeTarget cube;
    EXPECT_TRUE(cube.HasRealStencilBuffer(true));
    EXPECT_FALSE(cube.SetData(0, 0, 0, 0, 1, 1, nullptr, 0));
}

TEST(ResourceRendererDefaults, UploadsWithOptionsDropTheOptions)
{
    VRA::Testing::RecordingVertexBufferRenderer vertices(0);
    IVertexBufferRenderer& asInterface = vertices;
    const std::uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    asInterface.VRA::Internal::Renderers::IVertexBufferRenderer::SetDataWithOptions(
        bytes, 2, 4, Microsoft::Xna::Framework::Graphics::SetDataOptions::Discard);
    EXPECT_EQ(vertices.uploads(), 1);
    EXPECT_EQ(vertices.bytes().size(), 8u);
    EXPECT_EQ(vertices.lastOptions(), Microsoft::Xna::Framework::Graphics::SetDataOptions::None);

    VRA::Testing::RecordingIndexBufferRenderer indices(0, false);
    IIndexBufferRenderer& indexInterface = indices;
    indexInterface.SetData32WithOptions(bytes, 2, Microsoft::Xna::Framework::Graphics::SetDataOptions::NoOverwrite);
    EXPECT_EQ(indices.GetIndexCount(), 2);
    EXPECT_EQ(indices.bytes().size(), 8u);
}

class UnsupportedCalls : public ::testing::Test {
protected:
    MinimalRenderer renderer;
    VraTest::LogCapture log;
};

TEST_F(UnsupportedCalls, ThrowByDefault)
{
    EXPECT_EQ(RuntimeErrorOf([&] { renderer.HandleUnsupported3DCall("STUB", "DrawPrimitives"); }),
        "STUB does not support 3D: DrawPrimitives");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UnsupportedCalls, WarnOncePerCallNameUntilThePolicyChanges)
{
    renderer.SetUnsupported3DGraphicsCallBehavior(Unsupported3DGraphicsCallBehavior::WarnAndStub);
    renderer.HandleUnsupported3DCall("STUB", "DrawPrimitives");
    renderer.HandleUnsupported3DCall("STUB", "DrawPrimitives");
    renderer.HandleUnsupported3DCall("STUB", "Clear");
    // Setting the current value keeps what was reported.
    renderer.SetUnsupported3DGraphicsCallBehavior(Unsupported3DGraphicsCallBehavior::WarnAndStub);
    renderer.HandleUnsupported3DCall("STUB", "Clear");

    const std::vector<std::string> expected = {
        "[WARN][RENDER] STUB does not support 3D: DrawPrimitives was ignored because "
        "Unsupported3DGraphicsCallBehavior::WarnAndStub is active.",
        "[WARN][RENDER] STUB does not support 3D: Clear was ignored because "
        "Unsupported3DGraphicsCallBehavior::WarnAndStub is active.",
    };
    EXPECT_EQ(log.Lines(), expected);

    renderer.SetUnsupported3DGraphicsCallBehavior(Unsupported3DGraphicsCallBehavior::Throw);
    EXPECT_THROW(renderer.HandleUnsupported3DCall("STUB", "Clear"), std::runtime_error);
    renderer.SetUnsupported3DGraphicsCallBehavior(Unsupported3DGraphicsCallBehavior::WarnAndStub);
    renderer.HandleUnsupported3DCall("STUB", "Clear");
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(UnsupportedCalls, ValuesOtherThanWarnAndStubThrow)
{
    renderer.SetUnsupported3DGraphicsCallBehavior(static_cast<Unsupported3DGraphicsCallBehavior>(7));
    EXPECT_THROW(renderer.HandleUnsupported3DCall("STUB", "Clear"), std::runtime_error);
}

class No3DRenderer : public MinimalRenderer {
public:
    bool SupportsCapability(GraphicsCapability capability) override
    {
        return capability != GraphicsCapability::HardwareInstancing;
    }
};

TEST_F(UnsupportedCalls, InstancedDrawIsStubbedOnlyByARendererThatDisclaimsIt)
{
    const auto vertices = renderer.CreateVertexBuffer(3);
    const auto indices = renderer.CreateIndexBuffer16(3);
    const auto& params = NoDrawParams();
    const auto draw = [&](VRA::Internal::Renderers::IGraphicsRenderer& target) {
        target.DrawInstancedPrimitivesEx(*vertices, *indices, Matrix::getIdentityProperty(), Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
            PrimitiveType::TriangleList, 1, 2, params);
    };
    const std::string refusal = "DrawInstancedPrimitives is not supported on this graphics renderer.";

    renderer.SetUnsupported3DGraphicsCallBehavior(Unsupported3DGraphicsCallBehavior::WarnAndStub);
    EXPECT_EQ(RuntimeErrorOf([&] { draw(renderer); }), refusal);

    No3DRenderer no3D;
    EXPECT_EQ(RuntimeErrorOf([&] { draw(no3D); }), refusal);
    no3D.SetUnsupported3DGraphicsCallBehavior(Unsupported3DGraphicsCallBehavior::WarnAndStub);
    EXPECT_NO_THROW(draw(no3D));
    EXPECT_NO_THROW(draw(no3D));
    EXPECT_EQ(log.Lines(),
        std::vector<std::string>{"[WARN][RENDER] OPENGL33 does not support 3D: DrawInstancedPrimitives was ignored "
                                 "because Unsupported3DGraphicsCallBehavior::WarnAndStub is active."});
}

TEST(RendererDefaults, PlainDrawsFallBackToTheColouredDraws)
{
    class ColoredRecorder : public MinimalRenderer {
    public:
        std::vector<int> counts;
        void DrawColoredPrimitives(const IVertexBufferRenderer&, const Matrix&, const Matrix&, const Matrix&,
            PrimitiveType, int primitiveCount) override
        {
            counts.push_back(primitiveCount);
        }
        void DrawIndexedColoredPrimitives(const IVertexBufferRenderer&, const IIndexBufferRenderer&, const Matrix&,
            const Matrix&, const Matrix&, PrimitiveType, int primitiveCount) override
        {
            counts.push_back(-primitiveCount);
        }
    } renderer;
    const auto vertices = renderer.CreateVertexBuffer(3);
    const auto indices = renderer.CreateIndexBuffer16(3);
    const auto& params = NoDrawParams();
    renderer.DrawPrimitivesEx(*vertices, Matrix::getIdentityProperty(), Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
        PrimitiveType::LineList, 5, params);
    renderer.DrawIndexedPrimitivesEx(*vertices, *indices, Matrix::getIdentityProperty(), Matrix::getIdentityProperty(), Matrix::getIdentityProperty(),
        PrimitiveType::TriangleList, 2, params);
    EXPECT_EQ(renderer.counts, (std::vector<int>{5, -2}));
}

TEST(RendererWindowRegistry, MapsWindowIdsToRenderers)
{
    MinimalRenderer renderer;
    auto& registry = VRA::Internal::Renderers::IGraphicsRenderer::windowRegistry();
    EXPECT_EQ(&registry, &VRA::Internal::Renderers::IGraphicsRenderer::windowRegistry());
    registry[42] = &renderer;
    EXPECT_EQ(registry.at(42), &renderer);
    registry.erase(42);
    EXPECT_EQ(registry.count(42), 0u);
}

}  // namespace
