#include "framework/graphics/DynamicVertexBuffer.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionNormalTangentTextureSkinned.h"
#include "framework/graphics/tests/BufferTestSupport.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;
using namespace Microsoft::Xna::Framework::Graphics;
using VRA::Testing::RecordingVertexBufferRenderer;
using VraTest::FailsWith;

const char* const kInUse = "You may not call SetData on a resource while it is actively set on the GraphicsDevice. "
                           "Unset it from the device before calling SetData.";
const char* const kWrongSize = "The array is not the correct size for the amount of data requested.";

// 16 bytes per vertex: a position and a color.
VertexDeclaration Declaration16()
{
    return VertexDeclaration(16, {VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0),
                                  VertexElement(12, VertexElementFormat::Color, VertexElementUsage::Color, 0)});
}

// Bytes 0, 1, 2, ... of count vertices of stride bytes.
std::vector<std::uint8_t> Ramp(int count, int stride, int first = 0)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count * stride));
    std::iota(bytes.begin(), bytes.end(), static_cast<std::uint8_t>(first));
    return bytes;
}

class VertexBufferTests : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
    }

    static const RecordingVertexBufferRenderer& Recorder(const VertexBuffer& buffer)
    {
        return dynamic_cast<const RecordingVertexBufferRenderer&>(*buffer.GetRendererInternal());
    }

    static std::vector<std::uint8_t> Contents(const VertexBuffer& buffer, int stride)
    {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(buffer.getVertexCountProperty() * stride));
        buffer.GetDataRawEXT(0, bytes.data(), buffer.getVertexCountProperty(), stride);
        return bytes;
    }

    std::unique_ptr<GraphicsDevice> device;
};

TEST_F(VertexBufferTests, ConstructionChecksCountAndSize)
{
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { VertexBuffer(*device, Declaration16(), 0, BufferUsage::None); }, "vertexCount",
        "Resource size must be greater than zero."));
    const VertexDeclaration wide(64, {VertexElement(0, VertexElementFormat::Vector4, VertexElementUsage::Position, 0)});
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { VertexBuffer(*device, wide, 1 << 20, BufferUsage::None); }, "",
        "XNA Framework HiDef profile supports a maximum VertexBuffer size of 67108863."));
    EXPECT_NO_THROW(VertexBuffer(*device, wide, (1 << 20) - 1, BufferUsage::None));
}

TEST_F(VertexBufferTests, NewBufferIsZeroAndHandedWhole)
{
    VertexBuffer buffer(*device, Declaration16(), 4, BufferUsage::None);
    EXPECT_EQ(Contents(buffer, 16), std::vector<std::uint8_t>(64, 0));
    EXPECT_EQ(Recorder(buffer).uploads(), 1);
    EXPECT_EQ(Recorder(buffer).stride(), 16u);
    EXPECT_EQ(Recorder(buffer).bytes().size(), 64u);
}

TEST_F(VertexBufferTests, RawBufferWaitsForItsFirstUpload)
{
    VertexBuffer buffer(*device, 4);
    EXPECT_EQ(Recorder(buffer).uploads(), 0);
    EXPECT_NO_THROW(buffer.SetDataRaw(nullptr, 0, 12));
    EXPECT_EQ(Recorder(buffer).uploads(), 0);

    const auto bytes = Ramp(4, 12);
    buffer.SetDataRaw(bytes.data(), 4, 12);
    EXPECT_EQ(Recorder(buffer).bytes(), bytes);
    EXPECT_EQ(Recorder(buffer).stride(), 12u);
}

TEST_F(VertexBufferTests, PartialUploadKeepsTheRestAndHandsAllVertices)
{
    VertexBuffer buffer(*device, Declaration16(), 10, BufferUsage::None);
    const auto all = Ramp(10, 16, 100);
    buffer.SetDataRaw(all.data(), 10, 16);
    const auto three = Ramp(3, 16);
    buffer.SetDataRaw(three.data(), 3, 16);

    auto expected = all;
    std::copy(three.begin(), three.end(), expected.begin());
    EXPECT_EQ(Contents(buffer, 16), expected);
    EXPECT_EQ(Recorder(buffer).bytes(), expected);
}

TEST_F(VertexBufferTests, FailedUploadLeavesContentsUnchanged)
{
    VertexBuffer buffer(*device, Declaration16(), 2, BufferUsage::None);
    const auto three = Ramp(3, 16, 1);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { buffer.SetDataRaw(three.data(), 3, 16); }, "",
                                                             kWrongSize));
    EXPECT_EQ(Contents(buffer, 16), std::vector<std::uint8_t>(32, 0));
    EXPECT_EQ(Recorder(buffer).uploads(), 1);
}

TEST_F(VertexBufferTests, RawStrideChecks)
{
    VertexBuffer buffer(*device, Declaration16(), 4, BufferUsage::None);
    const auto bytes = Ramp(4, 16);
    for (int stride : {0, -4}) {
        try {
            buffer.SetDataRaw(bytes.data(), 4, stride);
            ADD_FAILURE() << "stride " << stride;
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.getParamNameProperty(), "stride");
            EXPECT_EQ(e.getActualValueProperty(), "0");
        }
    }
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { buffer.SetDataRaw(bytes.data(), 2, 32); }, "stride",
                                                     "The raw upload stride must match the VertexBuffer's"));
}

TEST_F(VertexBufferTests, InUseRuleAndItsOptions)
{
    VertexBuffer buffer(*device, Declaration16(), 100, BufferUsage::None);
    const auto all = Ramp(100, 16, 1);
    buffer.SetDataRaw(all.data(), 100, 16);
    device->SetVertexBuffer(&buffer);

    const auto ten = Ramp(10, 16, 7);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { buffer.SetDataRaw(ten.data(), 10, 16); }, "",
                                                             kInUse));
    const VertexPositionColor vertex;
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { buffer.SetData(&vertex, 1); }, "", kInUse));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { buffer.SetDataRawWithOptions(ten.data(), 0, 10, 16, SetDataOptions::None); }, "", kInUse));

    buffer.SetDataRawWithOptions(ten.data(), 0, 10, 16, SetDataOptions::NoOverwrite);
    auto kept = all;
    std::copy(ten.begin(), ten.end(), kept.begin());
    EXPECT_EQ(Contents(buffer, 16), kept);

    buffer.SetDataRawWithOptions(ten.data(), 0, 10, 16, SetDataOptions::Discard);
    auto discarded = std::vector<std::uint8_t>(1600, 0);
    std::copy(ten.begin(), ten.end(), discarded.begin());
    EXPECT_EQ(Contents(buffer, 16), discarded);
    EXPECT_EQ(Recorder(buffer).lastOptions(), SetDataOptions::Discard);
}

TEST_F(VertexBufferTests, TypedVerticesRoundTripThroughPackedBytes)
{
    VertexBuffer buffer(*device, VertexPositionColor::getVertexDeclarationStatic(), 2, BufferUsage::None);
    const VertexPositionColor vertices[2] = {
        VertexPositionColor(Vector3(1.0f, 2.0f, 3.0f), Color(255, 0, 0, 128)),
        VertexPositionColor(Vector3(-4.0f, 5.5f, 6.0f), Color(1, 2, 3, 4)),
    };
    buffer.SetData(vertices, 2);

    const auto bytes = Contents(buffer, 16);
    float position[3];
    std::memcpy(position, bytes.data(), sizeof position);
    EXPECT_EQ(position[0], 1.0f);
    EXPECT_EQ(position[2], 3.0f);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 12, bytes.begin() + 16),
              (std::vector<std::uint8_t>{255, 0, 0, 128}));

    VertexPositionColor back[2];
    buffer.GetData(back, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(back[i].Position, vertices[i].Position);
        EXPECT_EQ(back[i].Color, vertices[i].Color);
    }
}

TEST_F(VertexBufferTests, ExtendedStockTypeRoundTrips)
{
    using Skinned = VertexPositionNormalTangentTextureSkinned;
    VertexBuffer buffer(*device, Skinned::getVertexDeclarationStatic(), 1, BufferUsage::None);
    const Skinned vertex(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector4(7, 8, 9, 10), Vector2(11, 12),
                         Vector4(13, 14, 15, 16), {17, 18, 19, 20});
    buffer.SetData(&vertex, 1);
    const auto bytes = Contents(buffer, 68);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 64, bytes.end()), (std::vector<std::uint8_t>{17, 18, 19, 20}));
    Skinned back;
    buffer.GetData(&back, 1);
    EXPECT_EQ(back.Tangent, vertex.Tangent);
    EXPECT_EQ(back.BlendWeight, vertex.BlendWeight);
    EXPECT_EQ(back.BlendIndices, vertex.BlendIndices);
}

TEST_F(VertexBufferTests, TypedUploadIntoWiderStrideCopiesPackedBytesContiguously)
{
    const VertexDeclaration wide(32, {VertexElement(0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0)});
    VertexBuffer buffer(*device, wide, 4, BufferUsage::None);
    VertexPositionColor vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].Color = Color(i + 1, 0, 0, 0);
    }
    buffer.SetData(vertices, 4);
    const auto bytes = Contents(buffer, 32);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bytes[static_cast<std::size_t>(i * 16 + 12)], i + 1);
    }
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 64, bytes.end()), std::vector<std::uint8_t>(64, 0));
}

TEST_F(VertexBufferTests, TypedArgumentChecks)
{
    VertexBuffer buffer(*device, VertexPositionColor::getVertexDeclarationStatic(), 4, BufferUsage::None);
    VertexPositionColor vertices[5];
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { buffer.SetData(vertices, 0); }, "elementCount",
                                                               "This parameter must be a valid index"));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { buffer.SetData(vertices, -1, 1); }, "dataIndex",
                                                               "This parameter must be a valid index"));
    EXPECT_TRUE(FailsWith<System::ArgumentNullException>(
        [&] { buffer.SetData(static_cast<const VertexPositionColor*>(nullptr), 1); }, "data", "This method does not"));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { buffer.SetData(vertices, 5); }, "", kWrongSize));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { buffer.GetData(vertices, 5); }, "", kWrongSize));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { buffer.GetDataAtInternal(0, vertices, 0, 2, 8); }, "vertexStride", "The vertex stride is too small"));
}

TEST_F(VertexBufferTests, WriteOnlyRefusesReadbackAfterNullCheck)
{
    VertexBuffer buffer(*device, VertexPositionColor::getVertexDeclarationStatic(), 4, BufferUsage::WriteOnly);
    VertexPositionColor vertex;
    EXPECT_THROW(buffer.GetData(static_cast<VertexPositionColor*>(nullptr), -1, 1), System::ArgumentNullException);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>([&] { buffer.GetData(&vertex, -1, 1); }, "",
                                                         "Calling GetData on a resource that was created with"));
    std::uint8_t raw[16];
    EXPECT_THROW(buffer.GetDataRawEXT(0, raw, 1, 16), System::NotSupportedException);
}

TEST_F(VertexBufferTests, WindowedRawWrites)
{
    VertexBuffer buffer(*device, Declaration16(), 4, BufferUsage::None);
    const auto two = Ramp(2, 16, 1);
    buffer.SetDataRawAtEXT(32, two.data(), 2, 16);
    auto expected = std::vector<std::uint8_t>(32, 0);
    expected.insert(expected.end(), two.begin(), two.end());
    EXPECT_EQ(Contents(buffer, 16), expected);
    EXPECT_EQ(Recorder(buffer).bytes(), expected);

    struct Case {
        int offset;
        int count;
        int stride;
        const char* param;
        const char* message;
    };
    const Case cases[] = {
        {8, 1, 16, "offsetInBytes", "The destination offset must fall on a vertex boundary."},
        {48, 2, 16, "count", "The windowed upload exceeds the VertexBuffer's logical capacity."},
        {0, 1, 8, "stride", "The vertex stride does not match this VertexBuffer's VertexDeclaration."},
        {0, 1, 0, "stride", "The vertex stride must be positive."},
        {0, -1, 16, "count", "This parameter must not be negative."},
        {-16, 1, 16, "offsetInBytes", "This parameter must not be negative."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(FailsWith<System::ArgumentException>(
            [&] { buffer.SetDataRawAtEXT(c.offset, two.data(), c.count, c.stride); }, c.param, c.message))
            << c.offset << " " << c.count << " " << c.stride;
    }
    EXPECT_EQ(Contents(buffer, 16), expected);
    EXPECT_NO_THROW(buffer.SetDataRawAtEXT(0, nullptr, 0, 16));
}

TEST_F(VertexBufferTests, StridedElementCopyKeepsTheGaps)
{
    VertexBuffer buffer(*device, Declaration16(), 2, BufferUsage::None);
    const std::uint8_t values[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    buffer.SetDataElementsAtInternal(4, values, 0, 2, 4, 16, SetDataOptions::None, false);
    const auto bytes = Contents(buffer, 16);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 8), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 20, bytes.begin() + 24), (std::vector<std::uint8_t>{5, 6, 7, 8}));
    EXPECT_EQ(bytes[8], 0);

    std::uint8_t back[2][4] = {};
    buffer.GetDataElementsAtInternal(4, back, 0, 2, 4, 16);
    EXPECT_EQ(std::memcmp(back, values, sizeof values), 0);
    EXPECT_THROW(buffer.SetDataElementsAtInternal(20, values, 0, 2, 4, 16, SetDataOptions::None, false),
                 System::InvalidOperationException);
}

TEST_F(VertexBufferTests, RawReadbackWindow)
{
    VertexBuffer buffer(*device, Declaration16(), 2, BufferUsage::None);
    EXPECT_NO_THROW(buffer.GetDataRawEXT(0, nullptr, 0, 16));
    EXPECT_THROW(buffer.GetDataRawEXT(0, nullptr, 1, 16), System::ArgumentNullException);
    std::uint8_t out[48];
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { buffer.GetDataRawEXT(16, out, 2, 16); }, "count",
                                                               "The requested window is outside the data"));
}

TEST_F(VertexBufferTests, DisposedBuffersNameTheirType)
{
    VertexBuffer plain(*device, Declaration16(), 2, BufferUsage::None);
    DynamicVertexBuffer dynamic(*device, Declaration16(), 2, BufferUsage::None);
    plain.Dispose();
    dynamic.Dispose();
    std::uint8_t out[32];
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { plain.GetDataRawEXT(0, out, 1, 16); },
                                                           "VertexBuffer", ""));
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { dynamic.SetDataRaw(out, 1, 16); },
                                                           "DynamicVertexBuffer", ""));
    EXPECT_EQ(plain.GetRendererInternal(), nullptr);
}

TEST_F(VertexBufferTests, DynamicContentLossLatchesUntilUpload)
{
    DynamicVertexBuffer buffer(*device, Declaration16(), 2, BufferUsage::None);
    EXPECT_FALSE(buffer.getIsContentLostProperty());

    int calls = 0;
    unsigned long long token = 0;
    token = buffer.ContentLost.Add([&](System::Object* sender, const System::EventArgs&) {
        EXPECT_EQ(sender, &buffer);
        ++calls;
        buffer.ContentLost.Remove(token);
    });
    buffer.ContentLost += [&](System::Object*, const System::EventArgs&) { ++calls; };
    buffer.NotifyContentLostEXT();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(buffer.getIsContentLostProperty());

    const auto bytes = Ramp(2, 16);
    buffer.SetDataRaw(bytes.data(), 2, 16);
    EXPECT_FALSE(buffer.getIsContentLostProperty());

    device->Dispose();
    EXPECT_TRUE(buffer.getIsContentLostProperty());
}

TEST_F(VertexBufferTests, BindingRecordChecks)
{
    VertexBuffer buffer(*device, Declaration16(), 3, BufferUsage::None);
    EXPECT_TRUE(FailsWith<System::ArgumentNullException>([] { VertexBufferBinding(nullptr, 0, 0); }, "vertexBuffer", ""));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { VertexBufferBinding(&buffer, 3, 0); },
                                                               "vertexOffset", ""));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { VertexBufferBinding(&buffer, 0, -1); },
                                                               "instanceFrequency",
                                                               "'instanceFrequency' must be a non-negative value."));
    const VertexBufferBinding binding(&buffer, 2, 1);
    EXPECT_EQ(binding.getVertexOffsetProperty(), 2);
    EXPECT_EQ(binding.getInstanceFrequencyProperty(), 1);
}

TEST_F(VertexBufferTests, MoveCarriesDataAndBindings)
{
    VertexBuffer source(*device, Declaration16(), 2, BufferUsage::None);
    const auto bytes = Ramp(2, 16, 3);
    source.SetDataRaw(bytes.data(), 2, 16);
    device->SetVertexBuffer(&source, 1);

    VertexBuffer target(std::move(source));
    EXPECT_EQ(source.getVertexCountProperty(), 0);
    EXPECT_EQ(device->GetVertexBuffer(), &target);
    EXPECT_EQ(device->GetVertexBuffers().at(0).getVertexBufferProperty(), &target);
    EXPECT_EQ(device->CurrentVertexBufferOffset(), 1);
    EXPECT_EQ(Contents(target, 16), bytes);
}

TEST_F(VertexBufferTests, DestroyingABoundBufferUnbindsAllStreams)
{
    VertexBuffer kept(*device, Declaration16(), 2, BufferUsage::None);
    {
        VertexBuffer dropped(*device, Declaration16(), 2, BufferUsage::None);
        device->SetVertexBuffers({VertexBufferBinding(&kept), VertexBufferBinding(&dropped)});
    }
    EXPECT_TRUE(device->GetVertexBuffers().empty());
    EXPECT_EQ(device->GetVertexBuffer(), nullptr);
}

}  // namespace
