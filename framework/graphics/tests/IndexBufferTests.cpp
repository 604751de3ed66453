#include "framework/graphics/DynamicIndexBuffer.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/tests/BufferTestSupport.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <cstdint>
#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FailsWith;

// Records which upload form each call used.
class FormRecordingIndexRenderer : public VRA::Testing::RecordingIndexBufferRenderer {
public:
    using RecordingIndexBufferRenderer::RecordingIndexBufferRenderer;
    void SetData16WithOptions(const void* data, int count, SetDataOptions options) override
    {
        forms.push_back("options " + std::to_string(static_cast<int>(options)));
        SetData16(data, count);
    }
    std::vector<std::string> forms;
};

class IndexRenderer : public VraTest::TestRenderer {
public:
    std::unique_ptr<VRA::Internal::Renderers::IIndexBufferRenderer> CreateIndexBuffer16(int indexCount) override
    {
        return std::make_unique<FormRecordingIndexRenderer>(indexCount, false);
    }
};

class IndexBufferTests : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        auto descriptor = MakeDescriptor(VRA::GraphicsRendererType::OPENGL33);
        descriptor.factory = [](const VRA::Internal::Renderers::GraphicsRendererCreateArgs&) {
            return std::unique_ptr<VRA::Internal::Renderers::IGraphicsRenderer>(std::make_unique<IndexRenderer>());
        };
        Publish({descriptor});
        device = MakeDevice();
    }

    static const FormRecordingIndexRenderer& Recorder(const IndexBuffer& buffer)
    {
        return dynamic_cast<const FormRecordingIndexRenderer&>(*buffer.GetRendererInternal());
    }

    std::unique_ptr<GraphicsDevice> device;
};

TEST_F(IndexBufferTests, ElementSizeLimitsPerProfile)
{
    EXPECT_NO_THROW(IndexBuffer(*device, IndexElementSize::ThirtyTwoBits, 6, BufferUsage::None));
    EXPECT_NO_THROW(IndexBuffer(*device, IndexElementSize::ThirtyTwoBits, 16777215, BufferUsage::None));
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { IndexBuffer(*device, IndexElementSize::ThirtyTwoBits, 16777216, BufferUsage::None); }, "",
        "XNA Framework HiDef profile supports a maximum IndexBuffer size of 67108863."));
    EXPECT_THROW(IndexBuffer(*device, IndexElementSize::SixteenBits, 33554432, BufferUsage::None),
                 System::NotSupportedException);

    auto reach = MakeDevice(Windowed(), GraphicsProfile::Reach);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { IndexBuffer(*reach, IndexElementSize::ThirtyTwoBits, 6, BufferUsage::None); }, "",
        "XNA Framework Reach profile does not support 32 bit indices."));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { IndexBuffer(*device, 0); }, "indexCount",
                                                               "Resource size must be greater than zero."));
}

TEST_F(IndexBufferTests, ElementTypeChoosesTheWidth)
{
    struct Case {
        System::Type type;
        IndexElementSize size;
    };
    const Case cases[] = {
        {System::Type::Of<unsigned short>(), IndexElementSize::SixteenBits},
        {System::Type::Of<short>(), IndexElementSize::SixteenBits},
        {System::Type::Of<float>(), IndexElementSize::ThirtyTwoBits},
        {System::Type::Of<bool>(), IndexElementSize::ThirtyTwoBits},
        {System::Type::Of<unsigned int>(), IndexElementSize::ThirtyTwoBits},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndexBuffer(*device, c.type, 3, BufferUsage::None).getIndexElementSizeProperty(), c.size);
    }
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [&] { IndexBuffer(*device, System::Type::Of<double>(), 3, BufferUsage::None); }, "",
        "IndexBuffers may be created only with types that are 16 bit or 32 bit in size."));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { IndexBuffer(*device, System::Type::Of<double>(), 0, BufferUsage::None); }, "indexCount", ""));
}

TEST_F(IndexBufferTests, UploadsCopyBytesAndReadBack)
{
    IndexBuffer buffer(*device, 4);
    std::uint16_t zeros[4] = {9, 9, 9, 9};
    buffer.GetData(zeros, 4);
    EXPECT_EQ(std::vector<std::uint16_t>(zeros, zeros + 4), std::vector<std::uint16_t>(4, 0));

    const std::uint32_t wide[2] = {0x00020001u, 0x00040003u};
    buffer.SetData(wide, 2);
    std::uint16_t back[4] = {};
    buffer.GetData(back, 4);
    EXPECT_EQ(std::vector<std::uint16_t>(back, back + 4), (std::vector<std::uint16_t>{1, 2, 3, 4}));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { buffer.SetData(wide, 3); }, "",
                                                             "The array is not the correct size"));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { buffer.GetData(back, 0); }, "elementCount", ""));
}

TEST_F(IndexBufferTests, WritesAtAnOffset)
{
    IndexBuffer buffer(*device, 4);
    const std::uint16_t one[1] = {7};
    buffer.SetDataAtEXT(2, one, 0, 1);
    std::uint16_t back[4] = {};
    buffer.GetData(back, 4);
    EXPECT_EQ(std::vector<std::uint16_t>(back, back + 4), (std::vector<std::uint16_t>{0, 7, 0, 0}));
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { buffer.SetDataAtEXT(1, one, 0, 1); }, "offsetInBytes",
                                                     "The destination offset must fall on an index boundary."));
    const std::uint32_t wide[1] = {1};
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { buffer.SetDataAtEXT(0, wide, 0, 1); }, "data",
                                                     "The source index width does not match"));
    EXPECT_THROW(buffer.SetDataAtEXT(8, one, 0, 1), System::InvalidOperationException);
}

TEST_F(IndexBufferTests, OptionsFormOnlyForWholeBufferUploads)
{
    IndexBuffer buffer(*device, 4);
    const std::uint16_t all[4] = {1, 2, 3, 4};
    buffer.SetData(all, 4);
    buffer.SetDataWithOptions(all, 0, 4, SetDataOptions::Discard);
    EXPECT_EQ(Recorder(buffer).forms, (std::vector<std::string>{"options 1"}));

    buffer.SetDataWithOptions(all, 0, 2, SetDataOptions::Discard);
    EXPECT_EQ(Recorder(buffer).forms.size(), 1u);
    std::uint16_t back[4] = {};
    buffer.GetData(back, 4);
    EXPECT_EQ(std::vector<std::uint16_t>(back, back + 4), (std::vector<std::uint16_t>{1, 2, 0, 0}));
}

TEST_F(IndexBufferTests, InUseRuleForTheCurrentIndexBuffer)
{
    IndexBuffer buffer(*device, 4);
    device->SetIndexBuffer(&buffer);
    const std::uint16_t all[4] = {1, 2, 3, 4};
    EXPECT_THROW(buffer.SetData(all, 4), System::InvalidOperationException);
    EXPECT_NO_THROW(buffer.SetDataWithOptions(all, 0, 4, SetDataOptions::NoOverwrite));
}

TEST_F(IndexBufferTests, WriteOnlyAndDisposed)
{
    IndexBuffer buffer(*device, IndexElementSize::SixteenBits, 4, BufferUsage::WriteOnly);
    std::uint16_t back[4];
    EXPECT_THROW(buffer.GetData(static_cast<std::uint16_t*>(nullptr), 4), System::ArgumentNullException);
    EXPECT_THROW(buffer.GetData(back, 4), System::NotSupportedException);

    DynamicIndexBuffer dynamic(*device, IndexElementSize::SixteenBits, 4, BufferUsage::None);
    dynamic.Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { dynamic.GetData(back, 4); }, "DynamicIndexBuffer",
                                                           ""));
}

TEST_F(IndexBufferTests, MoveAndDestructionFollowTheBinding)
{
    auto source = std::make_unique<IndexBuffer>(*device, 4);
    device->SetIndexBuffer(source.get());
    IndexBuffer target(std::move(*source));
    EXPECT_EQ(device->GetIndexBuffer(), &target);
    EXPECT_EQ(source->getIndexCountProperty(), 0);
    source.reset();
    EXPECT_EQ(device->GetIndexBuffer(), &target);
    {
        IndexBuffer temporary(*device, 2);
        device->Indices(&temporary);
    }
    EXPECT_EQ(device->Indices(), nullptr);
}

}  // namespace
