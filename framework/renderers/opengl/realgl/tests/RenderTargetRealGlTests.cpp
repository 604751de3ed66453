#include "framework/graphics/RenderTargetBindingDescriptor.h"
#include "framework/renderers/opengl/VudoZIRenderTargetCubeRenderer.h"
#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"
#include "framework/renderers/opengl/VudoZITextureRenderer.h"

#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/realgl/tests/RendererOnHeadlessGl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using VRA::Internal::Renderers::RenderTargetBindingDescriptor;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderTargetCubeRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderTargetRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZITextureRenderer;

class RenderTargetRealGlTest : public ::testing::TestWithParam<GlProfile>, protected VraTest::RendererOnHeadlessGl {
protected:
    void SetUp() override { StartRenderer(GetParam()); }

    std::unique_ptr<VudoZIRenderTargetRenderer> Target(
        int width, int height, int format = 0, bool mipMap = false, int samples = 0, int depth = 0)
    {
        auto made = renderer->CreateRenderTarget2DEXT(width, height, depth, false, mipMap, samples, format);
        return std::unique_ptr<VudoZIRenderTargetRenderer>(static_cast<VudoZIRenderTargetRenderer*>(made.release()));
    }

    std::unique_ptr<VudoZIRenderTargetCubeRenderer> CubeTarget(int size, int format = 0)
    {
        auto made = renderer->CreateRenderTargetCubeEXT(size, 0, false, false, 0, format);
        return std::unique_ptr<VudoZIRenderTargetCubeRenderer>(
            static_cast<VudoZIRenderTargetCubeRenderer*>(made.release()));
    }

    static std::vector<std::uint8_t> Read(const VudoZIRenderTargetRenderer& target, int x, int y, int width,
        int height, int bytesPerPixel = 4, int level = 0)
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * bytesPerPixel), 0xEE);
        EXPECT_TRUE(target.GetData(level, x, y, width, height, pixels.data(), static_cast<int>(pixels.size())));
        return pixels;
    }

    static std::vector<std::uint8_t> Repeated(std::vector<std::uint8_t> pixel, int count)
    {
        std::vector<std::uint8_t> out;
        for (int i = 0; i < count; ++i) {
            out.insert(out.end(), pixel.begin(), pixel.end());
        }
        return out;
    }
};

TEST_P(RenderTargetRealGlTest, ClearedTargetReadsBackAndRecordsTheBinding)
{
    const auto target = Target(4, 2, 0, false, 0, 3);
    renderer->SetRenderTarget2D(target.get());
    int width = 0;
    int height = 0;
    ASSERT_TRUE(renderer->GetCurrentRenderTarget2DSize(width, height));
    EXPECT_EQ(width * 10 + height, 42);
    EXPECT_EQ(renderer->BoundTarget().depthFormat, 3);
    renderer->Clear(1.0f, 0.0f, 0.0f, 1.0f);
    renderer->SetRenderTarget2D(nullptr);
    EXPECT_FALSE(renderer->GetCurrentRenderTarget2DSize(width, height));
    EXPECT_EQ(Read(*target, 0, 0, 4, 2), Repeated({255, 0, 0, 255}, 8));
    EXPECT_TRUE(VudoZITextureRenderer::SampledRowOrderIsBottomUp(target.get()));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(RenderTargetRealGlTest, UploadsTakeRowsTopFirstAndReadsGiveThemBack)
{
    const auto target = Target(2, 3);
    const std::vector<std::uint8_t> rows = {1, 0, 0, 255, 2, 0, 0, 255, 3, 0, 0, 255, 4, 0, 0, 255, 5, 0, 0, 255, 6,
        0, 0, 255};
    target->UpdatePixels(rows.data(), 0);
    EXPECT_EQ(Read(*target, 0, 0, 2, 3), rows);
    EXPECT_EQ(Read(*target, 1, 2, 1, 1), (std::vector<std::uint8_t>{6, 0, 0, 255})) << "y counts from the top";

    std::vector<std::uint8_t> padded(3 * 9, 0);
    for (int row = 0; row < 3; ++row) {
        std::memcpy(padded.data() + row * 9, rows.data() + (2 - row) * 8, 8);
    }
    target->UploadPixelsLevel(0, padded.data(), 2, 3, 9);
    EXPECT_EQ(Read(*target, 0, 0, 2, 1), (std::vector<std::uint8_t>{5, 0, 0, 255, 6, 0, 0, 255}));
    EXPECT_THROW(target->UploadPixelsLevel(0, padded.data(), 2, 3, 7), std::invalid_argument);
    EXPECT_THROW(target->UploadPixelsLevel(0, padded.data(), 2, 2, 0), std::invalid_argument);
    EXPECT_THROW(target->UploadPixelsLevel(1, padded.data(), 1, 1, 0), std::invalid_argument);
}

TEST_P(RenderTargetRealGlTest, ReadBackRefusesBadRangesBeforeReading)
{
    const auto target = Target(5, 3, 0, true);
    EXPECT_EQ(target->LevelCount(), 3);
    std::vector<std::uint8_t> out(64);
    EXPECT_TRUE(target->GetData(1, 0, 0, 2, 1, out.data(), 8));
    EXPECT_THROW((void)target->GetData(1, 1, 0, 2, 1, out.data(), 8), std::out_of_range);
    EXPECT_THROW((void)target->GetData(3, 0, 0, 1, 1, out.data(), 4), std::out_of_range);
    EXPECT_THROW((void)target->GetData(0, 0, 0, 2, 1, out.data(), 7), std::invalid_argument);
    EXPECT_THROW((void)target->GetData(0, 0, 0, 0, 1, out.data(), 8), std::invalid_argument);
    EXPECT_THROW((void)target->GetData(0, 0, 0, 1, 1, nullptr, 8), std::invalid_argument);
}

TEST_P(RenderTargetRealGlTest, FormatsReadBackInTheirOwnLayout)
{
    EXPECT_EQ(Target(2, 2, 1)->GetSurfaceFormatEXT(), 0) << "Bgr565 targets are kept as Color";

    const auto half = Target(3, 1, 16);
    const std::vector<std::uint8_t> halves = {0x00, 0x3C, 0xFF, 0x7B, 0x00, 0xC0};
    half->UpdatePixels(halves.data(), 0);
    EXPECT_EQ(Read(*half, 0, 0, 3, 1, 2), halves);

    const auto vector4 = Target(1, 1, 15);
    const std::vector<float> texel = {0.5f, -2.0f, 1000.0f, 0.25f};
    std::vector<std::uint8_t> bytes(16);
    std::memcpy(bytes.data(), texel.data(), 16);
    vector4->UpdatePixels(bytes.data(), 0);
    EXPECT_EQ(Read(*vector4, 0, 0, 1, 1, 16), bytes);

    const auto rg32 = Target(2, 1, 10);
    const std::vector<std::uint8_t> rg = {0xFF, 0xFF, 0x00, 0x80, 0x34, 0x12, 0x78, 0x56};
    rg32->UpdatePixels(rg.data(), 0);
    EXPECT_EQ(Read(*rg32, 0, 0, 2, 1), rg);

    const auto single = Target(1, 1, 13);
    const float quarter = 0.25f;
    single->UpdatePixels(reinterpret_cast<const std::uint8_t*>(&quarter), 0);
    single->BindGL(0);
    const auto sampled = probe->Sample2D(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(sampled[0], 0.25f);
    EXPECT_FLOAT_EQ(sampled[1], 1.0f) << "missing channels sample as one";
    EXPECT_FLOAT_EQ(sampled[3], 1.0f);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(RenderTargetRealGlTest, MultisampledTargetsResolveOnReadAndKeepDrawing)
{
    EXPECT_EQ(Target(4, 4, 0, false, 3)->GetMultiSampleCount(), 2);
    const auto target = Target(4, 4, 0, false, 8);
    EXPECT_EQ(target->GetMultiSampleCount(), 4);
    renderer->SetRenderTarget2D(target.get());
    renderer->Clear(0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(Read(*target, 1, 1, 2, 2), Repeated({0, 255, 0, 255}, 4));
    renderer->Clear(0.0f, 0.0f, 1.0f, 1.0f);
    renderer->SetRenderTarget2D(nullptr);
    EXPECT_EQ(Read(*target, 0, 0, 1, 1), (std::vector<std::uint8_t>{0, 0, 255, 255}))
        << "the draw after the read still went into the target";
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(RenderTargetRealGlTest, CubeFacesWriteAndReadRowsTopFirst)
{
    const auto cube = CubeTarget(4);
    const std::vector<std::uint8_t> quad = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(cube->SetDataBytesEXT(3, 0, 0, 0, 2, 2, quad.data(), 16));
    std::vector<std::uint8_t> back(16);
    ASSERT_TRUE(cube->GetDataBytesEXT(3, 0, 0, 0, 2, 2, back.data(), 16));
    EXPECT_EQ(back, quad);
    EXPECT_FALSE(cube->GetDataBytesEXT(6, 0, 0, 0, 2, 2, back.data(), 16));
    EXPECT_FALSE(cube->SetDataBytesEXT(3, 0, 3, 0, 2, 2, quad.data(), 16));
    EXPECT_FALSE(cube->SetDataBytesEXT(3, 0, 0, 0, 2, 2, quad.data(), 15));

    renderer->SetRenderTargetCubeFace(cube.get(), 1);
    renderer->Clear(0.0f, 0.0f, 1.0f, 1.0f);
    renderer->SetRenderTarget2D(nullptr);
    ASSERT_TRUE(cube->GetDataBytesEXT(1, 0, 3, 3, 1, 1, back.data(), 4));
    EXPECT_EQ((std::vector<std::uint8_t>(back.begin(), back.begin() + 4)), (std::vector<std::uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(RenderTargetRealGlTest, MultipleTargetsClearTogetherAndLeaveTheRecordWhenDestroyed)
{
    auto first = Target(4, 4);
    auto second = Target(4, 4);
    const auto cube = CubeTarget(4);
    RenderTargetBindingDescriptor bindings[3];
    bindings[0].renderTarget = first.get();
    bindings[1].renderTarget = second.get();
    bindings[2].kind = 1;
    bindings[2].renderTargetCube = cube.get();
    bindings[2].cubeFace = 2;
    for (auto& binding : bindings) {
        binding.width = 4;
        binding.height = 4;
    }
    renderer->SetRenderTargets(bindings, 3);
    EXPECT_EQ(renderer->BoundTarget().attachmentCount, 3);
    renderer->Clear(1.0f, 1.0f, 0.0f, 1.0f);
    second.reset();
    EXPECT_EQ(renderer->BoundTarget().attachmentCount, 3) << "slots 0 and 2 still hold targets";
    EXPECT_EQ(renderer->BoundTarget().slots[1].target2D, nullptr);
    renderer->SetRenderTarget2D(nullptr);
    EXPECT_EQ(renderer->BoundTarget().attachmentCount, 0);
    EXPECT_EQ(Read(*first, 3, 3, 1, 1), (std::vector<std::uint8_t>{255, 255, 0, 255}));
    std::vector<std::uint8_t> face(4);
    ASSERT_TRUE(cube->GetDataBytesEXT(2, 0, 0, 0, 1, 1, face.data(), 4));
    EXPECT_EQ(face, (std::vector<std::uint8_t>{255, 255, 0, 255}));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(RenderTargetRealGlTest, MultipleTargetBindingsAreCheckedBeforeAnythingChanges)
{
    auto first = Target(4, 4);
    auto small = Target(2, 2);
    renderer->SetRenderTarget2D(first.get());
    struct Case {
        const char* name;
        std::vector<RenderTargetBindingDescriptor> bindings;
        const char* message;
    };
    RenderTargetBindingDescriptor a;
    a.renderTarget = first.get();
    a.width = 4;
    a.height = 4;
    RenderTargetBindingDescriptor b = a;
    b.renderTarget = small.get();
    RenderTargetBindingDescriptor sampled = b;
    sampled.width = 4;
    sampled.height = 4;
    sampled.multiSampleCount = 2;
    RenderTargetBindingDescriptor notOurs;
    notOurs.width = 4;
    notOurs.height = 4;
    const Case cases[] = {
        {"sizes differ", {a, [&] { auto c = b; c.width = 2; c.height = 2; return c; }()},
            "render targets must have matching dimensions."},
        {"sample counts differ", {a, sampled}, "render targets must have matching applied sample counts."},
        {"same target twice", {a, a}, "the same render-target subresource cannot occupy multiple slots."},
        {"null target", {a, notOurs}, "binding 1 is not an VudoZI RenderTarget2D."},
        {"too many", {a, b, b, b, b}, "requested 5 targets"},
    };
    for (const Case& c : cases) {
        try {
            renderer->SetRenderTargets(c.bindings.data(), static_cast<int>(c.bindings.size()));
            ADD_FAILURE() << c.name;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
        EXPECT_EQ(renderer->BoundTarget().current2D, first.get()) << c.name << " changed the binding";
    }
    EXPECT_THROW(renderer->SetRenderTargets(nullptr, 2), std::invalid_argument);
    renderer->SetRenderTargets(nullptr, 0);
    EXPECT_EQ(renderer->BoundTarget().current2D, nullptr);
}

TEST_P(RenderTargetRealGlTest, RefusedBindingsSayWhy)
{
    auto square = Target(256, 256);
    auto wide = Target(256, 128);
    std::vector<std::unique_ptr<VudoZIRenderTargetRenderer>> five;
    std::vector<RenderTargetBindingDescriptor> fiveBindings(5);
    for (auto& binding : fiveBindings) {
        five.push_back(Target(4, 4));
        binding.renderTarget = five.back().get();
        binding.width = 4;
        binding.height = 4;
    }
    std::vector<RenderTargetBindingDescriptor> mismatched(2);
    mismatched[0].renderTarget = square.get();
    mismatched[0].width = 256;
    mismatched[0].height = 256;
    mismatched[1].renderTarget = wide.get();
    mismatched[1].width = 256;
    mismatched[1].height = 128;
    struct Case {
        const char* name;
        const std::vector<RenderTargetBindingDescriptor>& bindings;
        std::string message;
    };
    const Case cases[] = {
        {"256x256 with 256x128", mismatched, "VudoZI SetRenderTargets: render targets must have matching dimensions."},
        {"five targets", fiveBindings,
            "VudoZI SetRenderTargets: requested 5 targets, but the active GL profile supports "
                + std::to_string(renderer->ColorAttachmentLimit()) + "."},
    };
    for (const Case& c : cases) {
        try {
            renderer->SetRenderTargets(c.bindings.data(), static_cast<int>(c.bindings.size()));
            ADD_FAILURE() << c.name;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

TEST_P(RenderTargetRealGlTest, LeavingAMipmappedTargetFillsEveryLevel)
{
    const auto target = Target(256, 1, 0, true);
    EXPECT_EQ(target->LevelCount(), 9);
    renderer->SetRenderTarget2D(target.get());
    renderer->Clear(0.0f, 1.0f, 0.0f, 1.0f);
    renderer->SetRenderTarget2D(nullptr);
    EXPECT_EQ(Read(*target, 0, 0, 1, 1, 4, 8), (std::vector<std::uint8_t>{0, 255, 0, 255}));
    EXPECT_EQ(Read(*target, 0, 0, 2, 1, 4, 7), Repeated({0, 255, 0, 255}, 2));
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(RenderTargetRealGlTest, ContextLossRebuildsAWorkingTarget)
{
    const auto target = Target(2, 2, 0, false, 4, 3);
    target->release_gl_handle_only();
    EXPECT_EQ(target->GetColorGLHandle(), 0u);
    target->recreate_gl_resource();
    EXPECT_NE(target->GetColorGLHandle(), 0u);
    EXPECT_EQ(target->GetMultiSampleCount(), 4);
    renderer->SetRenderTarget2D(target.get());
    renderer->Clear(0.0f, 0.0f, 0.0f, 1.0f);
    renderer->SetRenderTarget2D(nullptr);
    EXPECT_EQ(Read(*target, 0, 0, 2, 2), Repeated({0, 0, 0, 255}, 4));
}

INSTANTIATE_TEST_SUITE_P(Profiles, RenderTargetRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Core33") : std::string("Es30");
    });

}  // namespace
