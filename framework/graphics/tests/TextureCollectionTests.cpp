#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/RenderTarget2D.h"
#include "framework/graphics/TextureCollection.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <functional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using VraTest::FailsWith;
using VraTest::FakeTexture;

class TextureCollectionTest : public VraTest::TextureFixture {};

TEST_F(TextureCollectionTest, ActiveSlotsDependOnStageAndCurrentProfile)
{
    auto reach = MakeDeviceFor(GraphicsProfile::Reach);
    auto hiDef = MakeDeviceFor(GraphicsProfile::HiDef);
    EXPECT_EQ(reach->getTexturesProperty().ActiveTextureCount(), 16);
    EXPECT_EQ(hiDef->getTexturesProperty().ActiveTextureCount(), 16);
    EXPECT_EQ(reach->getVertexTexturesProperty().ActiveTextureCount(), 0);
    EXPECT_EQ(hiDef->getVertexTexturesProperty().ActiveTextureCount(), 4);
    EXPECT_EQ(TextureCollection().ActiveTextureCount(), 16);

    hiDef->SetGraphicsProfileEXT(GraphicsProfile::Reach);
    EXPECT_EQ(hiDef->getVertexTexturesProperty().ActiveTextureCount(), 0);
}

TEST_F(TextureCollectionTest, ReadingOutsideTheActiveSlotsThrows)
{
    auto reach = MakeDeviceFor(GraphicsProfile::Reach);
    auto hiDef = MakeDeviceFor(GraphicsProfile::HiDef);
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { (void)reach->getVertexTexturesProperty()[0]; }, "index", ""));
    EXPECT_EQ(hiDef->getVertexTexturesProperty()[3], nullptr);
    EXPECT_THROW((void)hiDef->getVertexTexturesProperty()[4], System::ArgumentOutOfRangeException);
}

TEST_F(TextureCollectionTest, VertexFormatIsCheckedBeforeTheSlotNumber)
{
    auto reach = MakeDeviceFor(GraphicsProfile::Reach);
    FakeTexture color(reach.get(), SurfaceFormat::Color);
    FakeTexture single(reach.get(), SurfaceFormat::Single);
    EXPECT_TRUE(FailsWith<System::NotSupportedException>(
        [&] { reach->getVertexTexturesProperty()(0, &color); }, "",
        "XNA Framework Reach profile does not support vertex texture format Color."));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { reach->getVertexTexturesProperty()(0, &single); }, "index", ""));
}

TEST_F(TextureCollectionTest, HiDefVertexSlotsTakeFloatFormatsInTheirFourSlots)
{
    auto device = MakeDeviceFor(GraphicsProfile::HiDef);
    FakeTexture vectors(device.get(), SurfaceFormat::Vector4);
    device->getVertexTexturesProperty()(3, &vectors);
    EXPECT_EQ(device->getVertexTexturesProperty()[3], &vectors);
    EXPECT_THROW(device->getVertexTexturesProperty()(4, &vectors), System::ArgumentOutOfRangeException);
}

TEST_F(TextureCollectionTest, TexturesOfAnotherDeviceAreRefusedAndDevicelessOnesAccepted)
{
    auto device = MakeDevice();
    auto other = MakeDevice();
    FakeTexture foreign(other.get(), SurfaceFormat::Color);
    FakeTexture deviceless(nullptr, SurfaceFormat::Color);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->getTexturesProperty()(0, &foreign); }, "",
        "Resources can only be used on the GraphicsDevice that they were created on."));
    device->getTexturesProperty()(0, &deviceless);
    EXPECT_EQ(device->getTexturesProperty()[0], &deviceless);
}

TEST_F(TextureCollectionTest, BoundRenderTargetCannotBeSampledButNullNeverChecksTargets)
{
    auto device = MakeDevice();
    RenderTarget2D target(*device, 8, 8);
    device->SetRenderTarget(&target);
    EXPECT_TRUE(FailsWith<System::InvalidOperationException>(
        [&] { device->getTexturesProperty()(0, &target); }, "",
        "The render target must not be set on the device when it is used as a texture."));
    EXPECT_NO_THROW(device->getTexturesProperty()(0, nullptr));
}

TEST_F(TextureCollectionTest, DisposedTextureIsNamedByItsShortTypeName)
{
    auto device = MakeDevice();
    FakeTexture cube(device.get(), SurfaceFormat::Color, "Microsoft.Xna.Framework.Graphics.TextureCube");
    cube.Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { device->getTexturesProperty()(0, &cube); },
                                                          "TextureCube", ""));
}

TEST_F(TextureCollectionTest, DisposedDeviceRefusesEveryReadAndSet)
{
    auto device = MakeDevice();
    device->Dispose();
    auto& slots = device->getTexturesProperty();
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { (void)slots[0]; }, [&] { slots(0, nullptr); }, [&] { slots(99, nullptr); }}) {
        EXPECT_TRUE(FailsWith<System::ObjectDisposedException>(call, "GraphicsDevice", ""));
    }
}

TEST_F(TextureCollectionTest, CollectionWithoutDeviceChecksOnlyDisposalAndRange)
{
    auto device = MakeDeviceFor(GraphicsProfile::Reach);
    TextureCollection slots;
    FakeTexture color(device.get(), SurfaceFormat::Color);
    RenderTarget2D target(*device, 4, 4);
    device->SetRenderTarget(&target);
    slots(15, &color);
    slots(0, &target);
    EXPECT_EQ(slots[15], &color);
    EXPECT_THROW(slots(16, &color), System::ArgumentOutOfRangeException);
    EXPECT_THROW(slots(-1, nullptr), System::ArgumentOutOfRangeException);
    color.Dispose();
    EXPECT_THROW(slots(1, &color), System::ObjectDisposedException);
    slots(0, nullptr);
}

TEST_F(TextureCollectionTest, RemoveDisposedTextureEmptiesOnlyItsSlots)
{
    TextureCollection slots;
    FakeTexture texture(nullptr, SurfaceFormat::Color);
    FakeTexture other(nullptr, SurfaceFormat::Color);
    slots(2, &texture);
    slots(9, &texture);
    slots(3, &other);
    slots.RemoveDisposedTexture(&texture);
    EXPECT_EQ(slots[2], nullptr);
    EXPECT_EQ(slots[9], nullptr);
    EXPECT_EQ(slots[3], &other);
}

}  // namespace
