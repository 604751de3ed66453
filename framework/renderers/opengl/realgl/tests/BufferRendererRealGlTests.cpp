#include "framework/renderers/opengl/ActiveGlProfile.h"
#include "framework/renderers/opengl/PrimitiveCounts.h"
#include "framework/renderers/opengl/VudoZIRenderer.h"

#include "framework/graphics/VertexDeclaration.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/renderers/opengl/metagl/MetaGL.h"
#include "framework/renderers/opengl/testsupport/ScopedMetaglThreadState.h"
#include "framework/renderers/opengl/testsupport/WindowedHeadlessContext.h"
#include "framework/renderers/opengl/vudozi/Program.h"
#include "runtime/InvalidOperationException.h"
#include "testsupport/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Graphics::PrimitiveType;
using Microsoft::Xna::Framework::Graphics::SetDataOptions;
using VRA::Internal::Renderers::IGraphicsRenderer;
using VRA::Internal::Renderers::VudoZI::ActiveGlProfile;
using VRA::Internal::Renderers::VudoZI::GlProfile;
using VRA::Internal::Renderers::VudoZI::ToVudoZi;
using VRA::Internal::Renderers::VudoZI::VertexCountForPrimitives;
using VRA::Internal::Renderers::VudoZI::VudoZIIndexBufferRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIRenderer;
using VRA::Internal::Renderers::VudoZI::VudoZIVertexBufferRenderer;

constexpr int kTargetSize = 8;

// Position and colour, the stride-16 stock layout.
struct ColoredVertex {
    float x, y, z;
    std::array<std::uint8_t, 4> rgba;
};
static_assert(sizeof(ColoredVertex) == 16);

constexpr std::array<std::uint8_t, 4> kRed{255, 0, 0, 255};
constexpr std::array<std::uint8_t, 4> kGreen{0, 255, 0, 255};
constexpr std::array<std::uint8_t, 4> kBlue{0, 0, 255, 255};

// Three full-target quads, one colour each, at vertices 0, 4 and 8.
std::vector<ColoredVertex> ThreeQuads()
{
    std::vector<ColoredVertex> vertices;
    for (const auto& colour : {kRed, kGreen, kBlue}) {
        for (const auto& [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
            vertices.push_back({x, y, 0.0f, colour});
        }
    }
    return vertices;
}

std::string ColourProgramSource(bool desktop, bool vertex)
{
    const std::string version = desktop ? "#version 330 core\n" : "#version 300 es\nprecision mediump float;\n";
    if (vertex) {
        return version + "layout(location = 0) in vec3 aPosition;\nlayout(location = 1) in vec4 aColor;\n"
                         "out vec4 vColor;\nvoid main() { gl_Position = vec4(aPosition, 1.0); vColor = aColor; }\n";
    }
    return version + "in vec4 vColor;\nout vec4 fragColor;\nvoid main() { fragColor = vColor; }\n";
}

class BufferRendererRealGlTest : public ::testing::TestWithParam<GlProfile> {
protected:
    ~BufferRendererRealGlTest() override { VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(savedProfile); }

    void Make(bool contextRecovery = false)
    {
        IGraphicsRenderer::RendererSurfaceInfo surface;
        surface.windowId = 11;
        surface.pixelWidth = kTargetSize;
        surface.pixelHeight = kTargetSize;
        renderer = std::make_unique<VudoZIRenderer>(
            surface, platform, kTargetSize, kTargetSize, 0, contextRecovery, 1, 0, GetParam(), 3);
        while (metagl::glGetError() != 0) {
        }
    }

    [[nodiscard]] bool Desktop() const { return GetParam() == GlProfile::OpenGL33Core; }

    std::unique_ptr<VudoZIVertexBufferRenderer> Vertices(int capacity)
    {
        auto created = renderer->CreateVertexBuffer(capacity);
        return std::unique_ptr<VudoZIVertexBufferRenderer>(static_cast<VudoZIVertexBufferRenderer*>(created.release()));
    }

    std::unique_ptr<VudoZIIndexBufferRenderer> Indices16(const std::vector<std::uint16_t>& values)
    {
        auto created = renderer->CreateIndexBuffer16(static_cast<int>(values.size()));
        auto indices = std::unique_ptr<VudoZIIndexBufferRenderer>(static_cast<VudoZIIndexBufferRenderer*>(created.release()));
        indices->SetData16(values.data(), static_cast<int>(values.size()));
        return indices;
    }

    // Draws two triangles of the quad the base vertex picks and reads the target's colour.
    std::array<std::uint8_t, 4> DrawQuad(const VudoZIVertexBufferRenderer& vertices,
        const VudoZIIndexBufferRenderer& indices, int startIndex, int baseVertex)
    {
        if (!program.is_linked()) {
            program = vudozi::Program::from_sources(ColourProgramSource(Desktop(), true), ColourProgramSource(Desktop(), false));
        }
        renderer->Clear(0, 0, 0, 1);
        metagl::glViewport(0, 0, kTargetSize, kTargetSize);
        program.use();
        vertices.BindForDraw();
        renderer->DrawIndexedWithBaseVertexFallback(indices, ToVudoZi(PrimitiveType::TriangleList),
            VertexCountForPrimitives(PrimitiveType::TriangleList, 2), metagl::DataType::UNSIGNED_SHORT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(startIndex) * 2), startIndex, baseVertex, false, 1);
        std::vector<std::uint8_t> pixels(kTargetSize * kTargetSize * 4);
        metagl::glReadPixels(0, 0, kTargetSize, kTargetSize, metagl::PixelFormat::RGBA,
            metagl::PixelType::UNSIGNED_BYTE, pixels.data());
        VudoZIVertexBufferRenderer::UnbindAfterDraw();
        for (std::size_t i = 4; i < pixels.size(); i += 4) {
            if (!std::equal(pixels.begin(), pixels.begin() + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i))) {
                return {1, 2, 3, 4};
            }
        }
        return {pixels[0], pixels[1], pixels[2], pixels[3]};
    }

    static std::vector<std::uint8_t> StoreContents(const vudozi::Buffer& buffer, std::size_t& storeBytes)
    {
        buffer.bind(metagl::BufferTarget::COPY_READ_BUFFER);
        metagl::GLint size = 0;
        metagl::glGetBufferParameteriv(metagl::BufferTarget::COPY_READ_BUFFER, metagl::BufferParameter::BUFFER_SIZE, &size);
        storeBytes = static_cast<std::size_t>(size);
        std::vector<std::uint8_t> contents(storeBytes);
        const void* mapped = metagl::glMapBufferRange(metagl::BufferTarget::COPY_READ_BUFFER, 0, size,
            metagl::MapBufferAccessMask::MAP_READ_BIT);
        if (mapped != nullptr) {
            std::memcpy(contents.data(), mapped, contents.size());
            (void)metagl::glUnmapBuffer(metagl::BufferTarget::COPY_READ_BUFFER);
        }
        return contents;
    }

    GlProfile savedProfile = ActiveGlProfile();
    VraTest::ScopedMetaglThreadState threadState;
    VraTest::WindowedHeadlessContext platform;
    std::unique_ptr<VudoZIRenderer> renderer;
    vudozi::Program program;
};

TEST_P(BufferRendererRealGlTest, UploadsFillAStoreOfTheWholeCapacity)
{
    Make();
    auto vertices = Vertices(100);
    const auto quads = ThreeQuads();
    vertices->SetData(quads.data(), 4, sizeof(ColoredVertex));
    std::size_t storeBytes = 0;
    auto contents = StoreContents(vertices->GlBuffer(), storeBytes);
    EXPECT_EQ(storeBytes, 1600u);
    EXPECT_EQ(std::memcmp(contents.data(), quads.data(), 64), 0);
    EXPECT_EQ(vertices->GetVertexCount(), 4);

    vertices->SetDataWithOptions(quads.data() + 4, 8, sizeof(ColoredVertex), SetDataOptions::NoOverwrite);
    contents = StoreContents(vertices->GlBuffer(), storeBytes);
    EXPECT_EQ(storeBytes, 1600u);
    EXPECT_EQ(std::memcmp(contents.data(), quads.data() + 4, 128), 0);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(BufferRendererRealGlTest, RecoveredBufferTakesALargerInPlaceUpload)
{
    Make(true);
    auto vertices = Vertices(12);
    auto indices = Indices16({0, 1, 2, 0, 2, 3});
    const auto quads = ThreeQuads();
    vertices->SetData(quads.data(), 4, sizeof(ColoredVertex));

    metagl::NotifyContextLost();
    ASSERT_TRUE(metagl::RestoreCurrentContext(platform.GetProcAddressLoader()));

    vertices->SetDataWithOptions(quads.data(), 12, sizeof(ColoredVertex), SetDataOptions::NoOverwrite);
    EXPECT_EQ(metagl::glGetError(), 0u);
    std::size_t storeBytes = 0;
    const auto contents = StoreContents(vertices->GlBuffer(), storeBytes);
    EXPECT_EQ(storeBytes, 192u);
    EXPECT_EQ(std::memcmp(contents.data(), quads.data(), 192), 0);
    EXPECT_EQ(indices->CpuCopy().size(), 12u);
    const auto indexContents = StoreContents(indices->GlBuffer(), storeBytes);
    EXPECT_EQ(indexContents, indices->CpuCopy());
}

TEST_P(BufferRendererRealGlTest, ReappliedLayoutCountsOnce)
{
    Make();
    auto vertices = Vertices(4);
    const auto quads = ThreeQuads();
    vertices->SetData(quads.data(), 4, sizeof(ColoredVertex));
    const std::uint64_t afterUpload = renderer->GetVertexLayoutSpecificationCountEXT();
    EXPECT_EQ(afterUpload, 1u);

    vertices->SetVertexDeclaration(Microsoft::Xna::Framework::Graphics::VertexPositionColor::getVertexDeclarationStatic());
    EXPECT_EQ(renderer->GetVertexLayoutSpecificationCountEXT(), afterUpload);
    renderer->RestoreDeclarationLayoutEXT(*vertices);
    EXPECT_EQ(renderer->GetVertexLayoutSpecificationCountEXT(), afterUpload + 1);
    renderer->RestoreDeclarationLayoutEXT(*vertices);
    EXPECT_EQ(renderer->GetVertexLayoutSpecificationCountEXT(), afterUpload + 1);

    auto indices = Indices16({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(DrawQuad(*vertices, *indices, 0, 0), kRed);
}

TEST_P(BufferRendererRealGlTest, BaseVerticesPickTheirQuadOnEveryRoute)
{
    Make();
    auto vertices = Vertices(12);
    const auto quads = ThreeQuads();
    vertices->SetData(quads.data(), 12, sizeof(ColoredVertex));
    auto indices = Indices16({0, 1, 2, 0, 2, 3, 8, 9, 10, 8, 10, 11});

    EXPECT_EQ(DrawQuad(*vertices, *indices, 0, 0), kRed);
    EXPECT_EQ(DrawQuad(*vertices, *indices, 0, 4), kGreen);
    EXPECT_EQ(DrawQuad(*vertices, *indices, 6, -4), kGreen);
    EXPECT_EQ(metagl::glGetError(), 0u);

    // Moved attribute pointers are put back, and so is the array-buffer binding.
    vertices->BindForDraw();
    void* colour = nullptr;
    metagl::glGetVertexAttribPointerv(metagl::AttribLocation{1}, metagl::VertexAttribParameter::VERTEX_ATTRIB_ARRAY_POINTER, &colour);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(colour), 12u);
    VudoZIVertexBufferRenderer::UnbindAfterDraw();
}

TEST_P(BufferRendererRealGlTest, CpuRebasedIndicesDrawTheSameQuad)
{
    VraTest::ScopedEnvironment environment;
    environment.Set("VRA_VUDOZI_CPU_BASE_VERTEX", "1");
    Make();
    EXPECT_FALSE(renderer->UsesGpuBaseVertex());
    auto vertices = Vertices(12);
    const auto quads = ThreeQuads();
    vertices->SetData(quads.data(), 12, sizeof(ColoredVertex));
    auto indices = Indices16({0, 1, 2, 0, 2, 3});
    EXPECT_EQ(DrawQuad(*vertices, *indices, 0, 8), kBlue);
    EXPECT_EQ(metagl::glGetError(), 0u);
}

TEST_P(BufferRendererRealGlTest, DrawPastTheIndicesIsRefused)
{
    Make();
    auto vertices = Vertices(12);
    const auto quads = ThreeQuads();
    vertices->SetData(quads.data(), 12, sizeof(ColoredVertex));
    auto indices = Indices16({4, 5, 6, 4, 6, 7});
    EXPECT_THROW(DrawQuad(*vertices, *indices, 2, -4), System::InvalidOperationException);
    VudoZIVertexBufferRenderer::UnbindAfterDraw();
}

INSTANTIATE_TEST_SUITE_P(Profiles, BufferRendererRealGlTest,
    ::testing::Values(GlProfile::OpenGL33Core, GlProfile::OpenGLES30),
    [](const ::testing::TestParamInfo<GlProfile>& info) {
        return info.param == GlProfile::OpenGL33Core ? std::string("Desktop") : std::string("Es");
    });

}  // namespace
