#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/tests/BufferTestSupport.h"
#include "framework/graphics/tests/DeviceTestSupport.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <vector>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FailsWith;

const char* const kOtherDevice = "Resources can only be used on the GraphicsDevice that they were created on.";

class StreamBindingTests : public VraTest::DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        device = MakeDevice();
    }

    std::unique_ptr<VertexBuffer> Buffer(int count = 10)
    {
        return std::make_unique<VertexBuffer>(*device, VertexPositionColor::getVertexDeclarationStatic(), count,
                                              BufferUsage::None);
    }

    std::unique_ptr<GraphicsDevice> device;
};

TEST_F(StreamBindingTests, SingleBufferOffsetMustLieInsideIt)
{
    auto buffer = Buffer(4);
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { device->SetVertexBuffer(buffer.get(), 4); },
                                                               "vertexOffset", ""));
    EXPECT_TRUE(device->GetVertexBuffers().empty());
    device->SetVertexBuffer(buffer.get(), 3);
    EXPECT_EQ(device->GetVertexBuffer(), buffer.get());
    EXPECT_EQ(device->CurrentVertexBufferOffset(), 3);

    device->SetVertexBuffer(nullptr);
    EXPECT_EQ(device->GetVertexBuffer(), nullptr);
    EXPECT_TRUE(device->GetVertexBuffers().empty());
    device->Dispose();
    EXPECT_THROW(device->SetVertexBuffer(nullptr), System::ObjectDisposedException);
}

TEST_F(StreamBindingTests, ListOfBindings)
{
    auto a = Buffer();
    auto b = Buffer();
    auto c = Buffer();
    device->SetVertexBuffers({VertexBufferBinding(a.get(), 8, 0), VertexBufferBinding(b.get(), 3, 0),
                              VertexBufferBinding(c.get(), 1, 1)});
    EXPECT_EQ(device->FoldedVertexStreamOffset(), 3);
    EXPECT_EQ(device->CurrentVertexBufferOffset(), 8);

    std::vector<VertexBufferBinding> tooMany(17, VertexBufferBinding(a.get()));
    EXPECT_TRUE(FailsWith<System::NotSupportedException>([&] { device->SetVertexBuffers(tooMany); }, "",
        "XNA Framework HiDef profile supports a maximum of 16 simultaneous vertex buffers."));
    EXPECT_EQ(device->GetVertexBuffers().size(), 3u);

    device->SetVertexBuffers({});
    EXPECT_EQ(device->GetVertexBuffer(), nullptr);
}

TEST_F(StreamBindingTests, FailingBindingKeepsThePrefix)
{
    auto a = Buffer();
    auto b = Buffer();
    auto c = Buffer();
    device->SetVertexBuffers({VertexBufferBinding(c.get()), VertexBufferBinding(c.get()), VertexBufferBinding(c.get())});
    EXPECT_THROW(device->SetVertexBuffers({VertexBufferBinding(a.get()), VertexBufferBinding(b.get()), VertexBufferBinding()}),
                 System::ArgumentException);
    const auto bound = device->GetVertexBuffers();
    ASSERT_EQ(bound.size(), 2u);
    EXPECT_EQ(bound[1].getVertexBufferProperty(), b.get());
    EXPECT_EQ(device->GetVertexBuffer(), a.get());
}

TEST_F(StreamBindingTests, ResourcesFromAnotherDeviceOrDisposed)
{
    auto other = MakeDevice();
    VertexBuffer foreignVertices(*other, VertexPositionColor::getVertexDeclarationStatic(), 2, BufferUsage::None);
    IndexBuffer foreignIndices(*other, 2);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { device->SetVertexBuffer(&foreignVertices); }, "",
                                                             kOtherDevice));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { device->SetIndexBuffer(&foreignIndices); }, "",
                                                             kOtherDevice));
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>([&] { device->setIndicesProperty(&foreignIndices); }, "",
                                                             kOtherDevice));

    auto disposed = Buffer();
    disposed->Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { device->SetVertexBuffer(disposed.get()); },
                                                           "VertexBuffer", ""));
}

TEST_F(StreamBindingTests, BoundBufferDisposedLaterIsReported)
{
    auto a = Buffer();
    IndexBuffer indices(*device, 3);
    device->SetVertexBuffer(a.get());
    device->SetIndexBuffer(&indices);
    EXPECT_NO_THROW(device->ThrowIfBoundVertexBufferDisposed());
    a->Dispose();
    indices.Dispose();
    EXPECT_THROW(device->ThrowIfBoundVertexBufferDisposed(), System::ObjectDisposedException);
    EXPECT_THROW(device->ThrowIfBoundIndexBufferDisposed(), System::ObjectDisposedException);
}

}  // namespace
