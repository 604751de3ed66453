#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureChecks.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <functional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Rectangle;
using VraTest::FailsWith;
using VraTest::FakeTexture;

// "ok", or the exception's kind, its parameter name in brackets when it has
// one, and its message.
std::string OutcomeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const System::ArgumentOutOfRangeException& error) {
        return "OutOfRange(" + error.getParamNameProperty() + ") " + error.getMessageProperty();
    } catch (const System::ArgumentException& error) {
        return "Argument " + error.getMessageProperty();
    } catch (const System::NotSupportedException& error) {
        return "NotSupported " + error.getMessageProperty();
    } catch (const System::InvalidOperationException& error) {
        return "InvalidOperation " + error.getMessageProperty();
    }
    return "ok";
}

struct ConstructionRow {
    GraphicsProfile profile;
    int width;
    int height;
    bool mipMap;
    SurfaceFormat format;
    // "ok <levels>" or the start of OutcomeOf's text.
    std::string expected;
};

class Texture2DTest : public VraTest::TextureFixture {};

TEST_F(Texture2DTest, ConstructionValidatesInOrderAndCountsLevels)
{
    const auto reach = GraphicsProfile::Reach;
    const auto hiDef = GraphicsProfile::HiDef;
    const std::string reachRule = "NotSupported XNA Framework Reach profile ";
    const ConstructionRow rows[] = {
        {hiDef, 300, 200, true, SurfaceFormat::Color, "ok 9"},
        {reach, 300, 200, true, SurfaceFormat::Color, reachRule + "requires mipmapped Texture2D sizes to be powers"},
        {reach, 300, 200, false, SurfaceFormat::Color, "ok 1"},
        {hiDef, 1, 1, true, SurfaceFormat::Color, "ok 1"},
        {hiDef, 256, 1, true, SurfaceFormat::Color, "ok 9"},
        {hiDef, 5, 3, true, SurfaceFormat::Color, "ok 3"},
        {hiDef, 8, 6, false, SurfaceFormat::Dxt1, "Argument DXT compressed texture sizes must be multiples of four."},
        {hiDef, 2, 2, false, SurfaceFormat::Dxt5, "Argument DXT compressed texture sizes must be multiples of four."},
        {reach, 12, 12, false, SurfaceFormat::Dxt1, reachRule + "requires DXT compressed Texture2D sizes to be powers"},
        {reach, 16, 8, false, SurfaceFormat::Dxt3, "ok 1"},
        {hiDef, 16, 8, false, SurfaceFormat::Dxt3, "ok 1"},
        {hiDef, 4096, 4096, false, SurfaceFormat::Color, "ok 1"},
        {reach, 4096, 4096, false, SurfaceFormat::Color, reachRule + "supports a maximum Texture2D size of 2048."},
        {hiDef, 4096, 1, false, SurfaceFormat::Color,
         "NotSupported XNA Framework HiDef profile supports a maximum Texture2D aspect ratio of 2048."},
        {hiDef, 2048, 1, false, SurfaceFormat::Color, "ok 1"},
        {hiDef, 0, 0, false, SurfaceFormat::Color, "OutOfRange(width) Resource size must be greater than zero."},
        {hiDef, 4, -1, false, SurfaceFormat::Color, "OutOfRange(height) Resource size must be greater than zero."},
        {reach, 4, 4, false, SurfaceFormat::Rgba64, reachRule + "does not support Texture2D format Rgba64."},
        {reach, 4, 4, false, SurfaceFormat::ColorBgraEXT,
         "InvalidOperation Texture: SurfaceFormat 20 is not implemented by the selected graphics renderer"},
        {hiDef, 4, 4, false, SurfaceFormat::Bgr565,
         "InvalidOperation Texture2D: SurfaceFormat 1 has not passed the renderer's promotion gate"},
        {hiDef, 4, 4, false, static_cast<SurfaceFormat>(27),
         "NotSupported XNA Framework HiDef profile does not support Texture2D format 27."},
    };
    for (const auto& row : rows) {
        auto device = MakeDeviceFor(row.profile);
        renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Dxt3)] = 1;
        renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Bgr565)] = 2;
        int levels = 0;
        std::string outcome = OutcomeOf([&] {
            Texture2D texture(*device, row.width, row.height, row.mipMap, row.format);
            levels = texture.getLevelCountProperty();
        });
        if (outcome == "ok") {
            outcome += " " + std::to_string(levels);
        }
        EXPECT_EQ(outcome.rfind(row.expected, 0), 0u)
            << row.width << "x" << row.height << " format " << static_cast<int>(row.format) << ": " << outcome;
    }
}

TEST_F(Texture2DTest, CompressedTextureHandsZeroBlocksToTheRendererAndKeepsNoCpuCopy)
{
    auto device = MakeDevice();
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Dxt3)] = 1;
    Texture2D texture(*device, 16, 8, false, SurfaceFormat::Dxt3);
    const auto& image = renderer().createdTextures.back();
    EXPECT_EQ(image.pixels, std::vector<std::uint8_t>(128, 0));
    EXPECT_EQ(image.format, static_cast<int>(SurfaceFormat::Dxt3));
    EXPECT_EQ(texture.GetCpuPixelsInternal(), nullptr);
    EXPECT_THROW(texture.getBytesPerTexel(), System::NotSupportedException);
}

TEST_F(Texture2DTest, FailedConstructionIsNeitherAnnouncedNorLeftRegistered)
{
    auto device = MakeDeviceFor(GraphicsProfile::Reach);
    int created = 0;
    int destroyed = 0;
    device->ResourceCreated += [&](System::Object*, const ResourceCreatedEventArgs&) { ++created; };
    device->ResourceDestroyed += [&](System::Object*, const ResourceDestroyedEventArgs&) { ++destroyed; };
    EXPECT_THROW(Texture2D(*device, 300, 200, true, SurfaceFormat::Color), System::NotSupportedException);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(destroyed, 0);

    Texture2D texture(*device, 4, 4);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&texture));
}

TEST_F(Texture2DTest, CpuCopyIsSharedWithTheRendererUnlessContextRecoveryIsOff)
{
    auto device = MakeDevice();
    Texture2D kept(*device, 3, 2);
    ASSERT_NE(kept.GetCpuPixelsInternal(), nullptr);
    EXPECT_EQ(*kept.GetCpuPixelsInternal(), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(renderer().textures.back()->shared, kept.GetCpuPixelsInternal());

    device->SetContextRecoveryEnabled(false);
    Texture2D dropped(*device, 3, 2, false, SurfaceFormat::Color);
    EXPECT_EQ(dropped.GetCpuPixelsInternal(), nullptr);
    ASSERT_NE(renderer().textures.back()->shared, nullptr);
    EXPECT_EQ(renderer().textures.back()->shared->size(), 24u);
}

TEST_F(Texture2DTest, CopiesShareTheRendererTextureAndPixelsButNotTheirDisposal)
{
    auto device = MakeDevice();
    Texture2D first(*device, 2, 1);
    auto copy = std::make_unique<Texture2D>(first);
    EXPECT_EQ(copy->GetTextureRendererInternal(), first.GetTextureRendererInternal());
    EXPECT_TRUE(device->IsResourceRegisteredInternal(copy.get()));

    const std::uint8_t pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    copy->SetDataRGBA(pixels, 2);
    EXPECT_EQ(*first.GetCpuPixelsInternal(), std::vector<std::uint8_t>(pixels, pixels + 8));
    EXPECT_EQ(renderer().textures.back()->updated, std::vector<std::uint8_t>(pixels, pixels + 8));

    copy->Dispose();
    copy.reset();
    EXPECT_FALSE(first.getIsDisposedProperty());
    EXPECT_NE(first.GetTextureRendererInternal(), nullptr);
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&first));
}

TEST_F(Texture2DTest, MovingKeepsTheSamplerSlotOnTheNewObject)
{
    auto device = MakeDevice();
    Texture2D source(*device, 4, 2);
    device->getTexturesProperty()(0, &source);
    Texture2D moved(std::move(source));
    EXPECT_EQ(device->getTexturesProperty()[0], &moved);
    EXPECT_EQ(source.getWidthProperty(), 0);
    EXPECT_EQ(source.getHeightProperty(), 0);
    EXPECT_EQ(source.GetTextureRendererInternal(), nullptr);
    EXPECT_EQ(moved.getBoundsProperty(), Rectangle(0, 0, 4, 2));

    Texture2D assigned;
    assigned = std::move(moved);
    EXPECT_EQ(device->getTexturesProperty()[0], &assigned);
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&assigned));
    EXPECT_FALSE(device->IsResourceRegisteredInternal(&moved));
}

TEST_F(Texture2DTest, CopyAssigningAcrossDevicesMovesRegistrationAndLeavesTheOldSlots)
{
    auto deviceA = MakeDevice();
    auto deviceB = MakeDevice();
    Texture2D source(*deviceA, 2, 2);
    Texture2D target(*deviceB, 8, 8);
    deviceB->getTexturesProperty()(1, &target);

    target = source;
    EXPECT_FALSE(deviceB->IsResourceRegisteredInternal(&target));
    EXPECT_EQ(deviceB->getTexturesProperty()[1], nullptr);
    EXPECT_TRUE(deviceA->IsResourceRegisteredInternal(&target));
    EXPECT_EQ(target.getGraphicsDeviceProperty(), deviceA.get());
    EXPECT_EQ(target.getWidthProperty(), 2);
    EXPECT_EQ(target.GetTextureRendererInternal(), source.GetTextureRendererInternal());
}

TEST_F(Texture2DTest, CopyAssigningADisposedHandleOfTheSameDeviceKeepsRegistrationAndSlots)
{
    auto device = MakeDevice();
    Texture2D a(*device, 2, 2);
    Texture2D b(*device, 4, 4);
    device->getTexturesProperty()(0, &a);
    b.Dispose();

    a = b;
    EXPECT_EQ(device->getTexturesProperty()[0], &a);
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&a));
    EXPECT_FALSE(a.getIsDisposedProperty());
    EXPECT_EQ(a.getWidthProperty(), 4);
}

TEST_F(Texture2DTest, SetDataRgbaChecksFormatAndDisposalButIgnoresHandlesWithoutRendererTexture)
{
    auto device = MakeDevice();
    const std::uint8_t pixel[4] = {9, 9, 9, 9};
    Texture2D empty;
    EXPECT_NO_THROW(empty.SetDataRGBA(pixel, 1));
    EXPECT_EQ(empty.GetCpuPixelsInternal(), nullptr);

    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Bgr565)] = 1;
    Texture2D packed(*device, 1, 1, false, SurfaceFormat::Bgr565);
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { packed.SetDataRGBA(nullptr, 0); }, "",
                                                     "Texture2D::SetDataRGBA: raw RGBA requires SurfaceFormat::Color"));

    Texture2D color(*device, 2, 2);
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { color.SetDataRGBA(pixel, 1); }, "pixelCount", ""));
    // A count above the level would grow the CPU copy past one level.
    const std::vector<std::uint8_t> fivePixels(20, 7);
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { color.SetDataRGBA(fivePixels.data(), 5); }, "pixelCount",
                                                     ""));
    EXPECT_EQ(*color.GetCpuPixelsInternal(), std::vector<std::uint8_t>(16, 0));
    color.Dispose();
    EXPECT_TRUE(FailsWith<System::ObjectDisposedException>([&] { color.SetDataRGBA(pixel, 4); }, "Texture2D", ""));
}

TEST_F(Texture2DTest, DisposeReleasesTheRendererTextureButKeepsSizeAndCpuCopy)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 5, 7);
    texture.Dispose();
    EXPECT_TRUE(texture.getIsDisposedProperty());
    EXPECT_EQ(texture.GetTextureRendererInternal(), nullptr);
    EXPECT_NE(texture.GetCpuPixelsInternal(), nullptr);
    EXPECT_EQ(texture.getBoundsProperty(), Rectangle(0, 0, 5, 7));
}

TEST_F(Texture2DTest, DeviceDisposalDisposesEveryHandleAndItsDestructionLeavesNothingBehind)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 2);
    Texture2D copy(texture);
    device->getTexturesProperty()(0, &copy);
    device->Dispose();
    EXPECT_TRUE(texture.getIsDisposedProperty());
    EXPECT_TRUE(copy.getIsDisposedProperty());
    EXPECT_EQ(copy.GetTextureRendererInternal(), nullptr);

    device.reset();
    EXPECT_EQ(texture.getGraphicsDeviceProperty(), nullptr);
    Texture2D assigned = texture;
    EXPECT_EQ(assigned.getGraphicsDeviceProperty(), nullptr);
}

TEST_F(Texture2DTest, SpriteIdentityFollowsMovesAndReadsNullOnceTheHandleIsGone)
{
    auto device = MakeDevice();
    auto texture = std::make_unique<Texture2D>(*device, 2, 2);
    const Texture2D::SpriteIdentity cell = texture->GetSpriteIdentityInternal();
    EXPECT_EQ(*cell, texture.get());

    Texture2D moved(std::move(*texture));
    EXPECT_EQ(*cell, &moved);
    texture.reset();
    EXPECT_EQ(*cell, &moved);

    Texture2D copy(moved);
    EXPECT_NE(copy.GetSpriteIdentityInternal(), cell);
    moved = copy;
    EXPECT_EQ(*cell, nullptr);
}

TEST_F(Texture2DTest, BytesPerTexelOfUncompressedFormats)
{
    auto device = MakeDevice();
    EXPECT_EQ(Texture2D(*device, 1, 1).getBytesPerTexel(), 4);
}

TEST(TextureChecksTest, CopyArgumentsAreCheckedInOrder)
{
    using VRA::Internal::Graphics::ValidateCopyArguments;
    const int data = 0;
    EXPECT_TRUE(FailsWith<System::ArgumentNullException>([] { ValidateCopyArguments(nullptr, -1, 0); }, "data", ""));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { ValidateCopyArguments(&data, -1, 0); },
                                                                "dataIndex", ""));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>([&] { ValidateCopyArguments(&data, 0, 0); },
                                                                "elementCount", ""));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { ValidateCopyArguments(&data, 2147483647, 1); }, "elementCount", ""));
    EXPECT_NO_THROW(ValidateCopyArguments(&data, 2147483646, 1));
}

TEST(TextureChecksTest, TransferTraceIsWrittenOnlyWhileTheSwitchIsNotEmpty)
{
    VraTest::ScopedEnvironment environment;
    VRA::Internal::Graphics::TransferTrace trace;
    trace.overload = "rect";
    trace.resourceWidth = 8;
    trace.resourceHeight = 4;
    trace.regionWidth = 2;
    trace.regionHeight = 1;
    trace.startIndex = 3;
    trace.elementCount = 2;
    trace.requiredElements = 2;
    trace.source = "cpu";

    environment.Set("VRA_TEXTURE_TRANSFER_TRACE", "");
    ::testing::internal::CaptureStderr();
    VRA::Internal::Graphics::traceTransfer(trace);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    environment.Set("VRA_TEXTURE_TRANSFER_TRACE", "yes");
    ::testing::internal::CaptureStderr();
    VRA::Internal::Graphics::traceTransfer(trace);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[GFX-149] Texture2D::GetData overload=rect resource=8x4 level=0 region=(0,0,2x1) bytesPerElement=4 "
              "bytesPerPixel=4 startIndex=3 elementCount=2 requiredElements=2 requiredBytes=8 destElements=[3,5) "
              "destBytes=[12,20) rowPitchBytes=8 source=cpu\n");
}

}  // namespace
