#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/VertexPositionTexture.h"
#include "framework/graphics/tests/BufferTestSupport.h"
#include "framework/graphics/tests/DrawTestSupport.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using Microsoft::Xna::Framework::Vector2;
using Microsoft::Xna::Framework::Vector3;
using VRA::Internal::Renderers::GpuDrawParams;
using VraTest::FailsWith;

class UserDrawTests : public VraTest::DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        effect->fill = [](GpuDrawParams&) {};  // reads Position0 and Color0
        for (int i = 0; i < 12; ++i) {
            colored.emplace_back(Vector3(static_cast<float>(i), 0, 0), Color(i, 1, 2, 3));
        }
    }

    // Leaves a vertex and an index buffer bound, as a scene draw would.
    void BindBuffers()
    {
        device->SetVertexBuffer(Buffer(4));
        device->SetIndexBuffer(Indices(3));
    }

    std::vector<VertexPositionColor> colored;
};

TEST_F(UserDrawTests, StockObjectsArePackedFromTheOffset)
{
    BindBuffers();
    device->DrawUserPrimitives(PrimitiveType::TriangleList, colored.data(), 3, 2);

    EXPECT_EQ(UploadedXs(), (std::vector<float>{3, 4, 5, 6, 7, 8}));
    const auto& bytes = LastDraw().vertexBytes;
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 12, bytes.begin() + 16)), (std::vector<std::uint8_t>{3, 1, 2, 3}));
    EXPECT_EQ(LastDraw().declaration, &VertexPositionColor::getVertexDeclarationStatic());
    EXPECT_EQ(LastDraw().params.streamCount, 0);
    EXPECT_EQ(CallsStartingWith("Draw"), std::vector<std::string>{"DrawPrimitivesEx 0 2"});
    EXPECT_TRUE(device->GetVertexBuffers().empty());
    EXPECT_EQ(device->GetVertexBuffer(), nullptr);
    EXPECT_NE(device->getIndicesProperty(), nullptr);
}

TEST_F(UserDrawTests, IndexedDrawCopiesIndicesUnchangedAndUnbindsBoth)
{
    BindBuffers();
    const std::uint16_t indices[] = {9, 0, 2, 1};
    device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, colored.data(), 4, 3, indices, 1, 1);

    EXPECT_EQ(UploadedXs(), (std::vector<float>{4, 5, 6}));
    EXPECT_EQ(LastDraw().indexBytes, (std::vector<std::uint8_t>{0, 0, 2, 0, 1, 0}));
    EXPECT_EQ(CallsStartingWith("Draw"), std::vector<std::string>{"DrawIndexedPrimitivesEx 0 1"});
    EXPECT_TRUE(device->GetVertexBuffers().empty());
    EXPECT_EQ(device->getIndicesProperty(), nullptr);
}

// An index past the vertices handed over would make the renderer read outside
// the uploaded buffer; it is refused before anything changes.
TEST_F(UserDrawTests, IndicesMustNameAVertexPassedIn)
{
    const std::uint16_t shortIndices[] = {0, 1, 3};
    const std::uint32_t wideIndices[] = {0, 70000, 1};
    const std::vector<std::uint8_t> raw(3 * 16);
    const auto& declaration = VertexPositionColor::getVertexDeclarationStatic();
    const std::function<void()> calls[] = {
        [&] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, colored.data(), 0, 3, shortIndices, 0, 1); },
        [&] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, colored.data(), 0, 3, wideIndices, 0, 1); },
        [&] {
            device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, static_cast<const void*>(raw.data()), 0, 3,
                                              shortIndices, 0, 1, declaration);
        },
        [&] {
            device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, colored.data(), 0, 3, wideIndices, 0, 1,
                                              declaration);
        },
        [&] {
            device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, static_cast<const void*>(colored.data()), 0,
                                              3, static_cast<const void*>(shortIndices), 0, 1);
        },
    };
    BindBuffers();
    for (const auto& call : calls) {
        EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(call, "indexData", "Index "));
    }
    EXPECT_EQ(device->GetVertexBuffers().size(), 1u);
    EXPECT_NE(device->getIndicesProperty(), nullptr);
    EXPECT_TRUE(CallsStartingWith("Draw").empty());
}

TEST_F(UserDrawTests, ArgumentsAreRefusedBeforeAnythingChanges)
{
    BindBuffers();
    const std::uint32_t wide[] = {0, 1, 2};
    const VertexPositionColor* none = nullptr;
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, colored.data(), 0, 0); }, "primitiveCount",
        "When drawing, at least one primitive must be drawn."));
    EXPECT_TRUE(FailsWith<System::ArgumentNullException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, none, 0, 1); }, "vertexData", ""));
    // A VertexPositionColor stream is not a VertexPositionTexture one.
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [&] {
            device->DrawUserPrimitives(PrimitiveType::TriangleList, colored.data(), 0, 1,
                                       VertexPositionTexture::getVertexDeclarationStatic());
        },
        "vertexDeclaration", "The VertexDeclaration's VertexStride is not the GPU vertex stream stride"));
    EXPECT_EQ(device->GetVertexBuffers().size(), 1u);

    UseDevice(GraphicsProfile::Reach);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, none, 0, 3, wide, 0, 1); }, "",
        "XNA Framework Reach profile does not support 32 bit indices."));
}

TEST_F(UserDrawTests, DeclarationsMustDescribeTheVertex)
{
    const std::vector<std::uint8_t> raw(3 * 16);
    const auto draw = [&](int offset) {
        const VertexDeclaration declaration(16, {VertexElement(offset, VertexElementFormat::Vector3,
                                                               VertexElementUsage::Position, 0)});
        effect->fill = [](GpuDrawParams& params) { params.vertexColorEnabled = false; };
        device->DrawUserPrimitives(PrimitiveType::TriangleList, static_cast<const void*>(raw.data()), 0, 1, declaration);
    };
    EXPECT_NO_THROW(draw(4));
    EXPECT_EQ(LastDraw().vertexBytes.size(), 48u);
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [&] {
            device->DrawUserPrimitives(PrimitiveType::TriangleList, static_cast<const void*>(raw.data()), 0, 1,
                                       VertexDeclaration::CreateEmptyInternal());
        },
        "vertexDeclaration", "The VertexDeclaration must describe at least one element and a positive vertex stride."));
}

TEST_F(UserDrawTests, WithoutAnEffectTheStreamsAreAlreadyUnbound)
{
    BindBuffers();
    effect.reset();
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, colored.data(), 0, 1); }, "",
        "Both a vertex shader and pixel shader must be set on the device before any draw operations may be performed."));
    EXPECT_TRUE(device->GetVertexBuffers().empty());
    EXPECT_NE(device->getIndicesProperty(), nullptr);
}

TEST_F(UserDrawTests, StockEffectInputsAreCheckedAgainstTheUploadedLayout)
{
    std::vector<VertexPositionTexture> textured(3);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, textured.data(), 0, 1); }, "",
        "The current vertex declaration does not include all the elements required by the current vertex shader. "
        "Color0 is missing."));
    EXPECT_TRUE(CallsStartingWith("Draw").empty());
}

TEST_F(UserDrawTests, ObjectsWithADeclarationDrawAsPackedBytes)
{
    std::vector<VertexPositionNormalTexture> lit(4);
    lit[2].Normal = Vector3(0, 1, 0);
    lit[2].TextureCoordinate = Vector2(0.5f, 0.25f);
    const std::uint32_t indices[] = {0, 1, 1};
    effect->fill = [](GpuDrawParams& params) {
        params.vertexColorEnabled = false;
        params.lightingEnabled = true;
    };
    const auto& declaration = VertexPositionNormalTexture::getVertexDeclarationStatic();
    device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, lit.data(), 1, 2, indices, 0, 1, declaration);

    const auto& bytes = LastDraw().vertexBytes;
    ASSERT_EQ(bytes.size(), 2u * 32u);
    float packed[8];
    std::memcpy(packed, bytes.data() + 32, sizeof packed);
    EXPECT_EQ((std::vector<float>(packed + 3, packed + 8)), (std::vector<float>{0, 1, 0, 0.5f, 0.25f}));
    EXPECT_EQ(LastDraw().indexBytes.size(), 12u);
    EXPECT_EQ(LastDraw().declaration, &declaration);
}

TEST_F(UserDrawTests, ScratchGrowsOnlyWhenADrawNeedsMore)
{
    device->DrawUserPrimitives(PrimitiveType::PointListEXT, colored.data(), 0, 10);
    const std::uint8_t* first = device->AcquireUserVertexScratch(0);
    device->DrawUserPrimitives(PrimitiveType::PointListEXT, colored.data(), 0, 4);
    EXPECT_EQ(device->AcquireUserVertexScratch(160), first);
    EXPECT_EQ(UploadedXs(), (std::vector<float>{0, 1, 2, 3}));
}

TEST_F(UserDrawTests, UntypedOverloadsCheckTheDeviceFirst)
{
    device->Dispose();
    EXPECT_THROW(device->DrawUserPrimitives(PrimitiveType::TriangleList, static_cast<const void*>(colored.data()), 0, 1),
                 System::ObjectDisposedException);
}

TEST_F(UserDrawTests, ArraysAreCheckedAgainstTheirLengths)
{
    const std::span<const VertexPositionColor> five(colored.data(), 5);
    const std::uint16_t indexArray[] = {0, 1, 2};
    const std::span<const std::uint16_t> indices(indexArray);
    const auto& declaration = VertexPositionColor::getVertexDeclarationStatic();
    const char* const outside = "This parameter must be a valid index within the array.";

    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, five, 0, 2); }, "primitiveCount", outside));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, five, 3, 1, declaration); }, "primitiveCount",
        outside));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, five, 3, 3, indices, 0, 1); }, "vertexData",
        outside));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, five, 0, 3, indices, 1, 1, declaration); },
        "primitiveCount", outside));
    EXPECT_TRUE(CallsStartingWith("Draw").empty());

    device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, five, 2, 3, indices, 0, 1);
    EXPECT_EQ(UploadedXs(), (std::vector<float>{2, 3, 4}));
}

// Raw bytes with their length hold only whole vertices of the declaration's
// stride; a range past them is refused before anything reaches the renderer.
TEST_F(UserDrawTests, ByteArraysAreCheckedAgainstTheirWholeVertices)
{
    std::vector<std::byte> bytes(8 * 16);
    for (int i = 0; i < 8; ++i) {
        const float x = static_cast<float>(i);
        std::memcpy(bytes.data() + i * 16, &x, sizeof x);
    }
    const auto& declaration = VertexPositionColor::getVertexDeclarationStatic();
    const auto first = [&](std::size_t size) { return std::span<const std::byte>(bytes.data(), size); };
    // The parameter a refused call names, or "" when it draws.
    const auto refused = [&](const std::function<void()>& draw) -> std::string {
        BindBuffers();
        const std::size_t draws = DrawCount();
        try {
            draw();
        } catch (const System::ArgumentException& error) {
            EXPECT_EQ(DrawCount(), draws);
            EXPECT_EQ(device->GetVertexBuffers().size(), 1u);
            return error.getParamNameProperty();
        }
        EXPECT_EQ(DrawCount(), draws + 1);
        return "";
    };

    struct Run {
        std::size_t size;
        int vertexOffset;
        int primitiveCount;
        const char* refusedParameter;
        std::vector<float> xs;
    };
    const Run runs[] = {
        {96, 0, 2, "", {0, 1, 2, 3, 4, 5}},
        {95, 0, 2, "primitiveCount", {}},
        {64, 1, 1, "", {1, 2, 3}},
        {63, 1, 1, "primitiveCount", {}},
        {79, 1, 1, "", {1, 2, 3}},
        {96, 6, 1, "vertexOffset", {}},
        {96, -1, 1, "vertexOffset", {}},
        {0, 0, 1, "vertexOffset", {}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(testing::Message() << run.size << " bytes from vertex " << run.vertexOffset);
        EXPECT_EQ(refused([&] {
                      device->DrawUserPrimitives(PrimitiveType::TriangleList, first(run.size), run.vertexOffset,
                                                 run.primitiveCount, declaration);
                  }),
                  run.refusedParameter);
        if (run.xs.size() > 0) {
            EXPECT_EQ(UploadedXs(), run.xs);
        }
    }

    struct IndexedRun {
        std::size_t size;
        int vertexOffset;
        std::size_t indexCount;
        int indexOffset;
        const char* refusedParameter;
        std::vector<float> xs;
    };
    const IndexedRun indexedRuns[] = {
        {48, 0, 3, 0, "", {0, 1, 2}},
        {47, 0, 3, 0, "vertexData", {}},
        {64, 1, 3, 0, "", {1, 2, 3}},
        {63, 1, 3, 0, "vertexData", {}},
        {48, 3, 3, 0, "vertexOffset", {}},
        {48, 0, 2, 0, "primitiveCount", {}},
        {48, 0, 3, 3, "indexOffset", {}},
        {0, 0, 3, 0, "vertexData", {}},
    };
    const std::uint16_t narrow[] = {0, 1, 2};
    const std::uint32_t wide[] = {0, 1, 2};
    for (const IndexedRun& run : indexedRuns) {
        SCOPED_TRACE(testing::Message() << run.size << " bytes from vertex " << run.vertexOffset << ", "
                                        << run.indexCount << " indices from " << run.indexOffset);
        EXPECT_EQ(refused([&] {
                      device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, first(run.size), run.vertexOffset,
                                                        3, std::span<const std::uint16_t>(narrow, run.indexCount),
                                                        run.indexOffset, 1, declaration);
                  }),
                  run.refusedParameter);
        if (run.xs.size() > 0) {
            EXPECT_EQ(UploadedXs(), run.xs);
            EXPECT_EQ(LastDraw().indexBytes, (std::vector<std::uint8_t>{0, 0, 1, 0, 2, 0}));
        }
        EXPECT_EQ(refused([&] {
                      device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, first(run.size), run.vertexOffset,
                                                        3, std::span<const std::uint32_t>(wide, run.indexCount),
                                                        run.indexOffset, 1, declaration);
                  }),
                  run.refusedParameter);
        if (run.xs.size() > 0) {
            EXPECT_EQ(UploadedXs(), run.xs);
            EXPECT_EQ(LastDraw().indexBytes.size(), 12u);
        }
    }

    // The stride is checked before the bytes are counted in it.
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [&] {
            device->DrawUserPrimitives(PrimitiveType::TriangleList, first(96), 0, 1,
                                       VertexDeclaration::CreateEmptyInternal());
        },
        "vertexDeclaration", "The VertexDeclaration must describe at least one element and a positive vertex stride."));
}

// Objects the device cannot convert are refused, not uploaded as raw bytes.
TEST_F(UserDrawTests, OtherVertexTypesAreRefused)
{
    struct Described : IVertexType {
        Vector3 Position;
        const VertexDeclaration& getVertexDeclarationProperty() const override
        {
            return VertexPositionTexture::getVertexDeclarationStatic();
        }
    };
    struct Plain {
        float x, y, z;
    };
    const Described described[3] = {};
    const Plain plain[3] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::uint16_t indices[] = {0, 1, 2};
    const VertexDeclaration positions({VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0)});
    const char* const unconvertible = "This vertex type derives from IVertexType";
    const char* const noLayout = "This vertex type implements no IVertexType";

    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, described, 0, 1); }, "", unconvertible));
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawUserPrimitives(PrimitiveType::TriangleList, described, 0, 1, positions); }, "",
        unconvertible));
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, described, 0, 3, indices, 0, 1, positions); },
        "", unconvertible));
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { device->DrawUserIndexedPrimitives(PrimitiveType::TriangleList, plain, 0, 3, indices, 0, 1); }, "",
        noLayout));
    EXPECT_TRUE(CallsStartingWith("Draw").empty());

    effect->fill = [](GpuDrawParams& params) { params.vertexColorEnabled = false; };
    device->DrawUserPrimitives(PrimitiveType::TriangleList, plain, 0, 1, positions);
    EXPECT_EQ(LastDraw().vertexBytes.size(), sizeof plain);
}

}  // namespace
