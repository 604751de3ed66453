#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ResourceCreatedEventArgs.h"
#include "framework/graphics/Texture2D.h"
#include "runtime/ArgumentOutOfRangeException.h"

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Color;
using VraTest::FailsWith;
using Bytes = std::vector<std::uint8_t>;

class Texture2DFactoryTest : public VraTest::TextureFixture {
protected:
    VRA::Testing::FakeTextureRenderer& RendererOf(const Texture2D& texture)
    {
        return static_cast<VRA::Testing::FakeTextureRenderer&>(*texture.GetTextureRendererInternal());
    }
};

TEST_F(Texture2DFactoryTest, MipChainsHoldLevelZeroOrEveryLevelOfTheRightSize)
{
    const std::string chainRefusal = "Texture2D::FromStream: decoded mip chain must contain level zero or every level";
    const std::string sizeRefusal = "Texture2D::FromStream: decoded RGBA mip level has the wrong byte count";
    const struct {
        int width;
        int height;
        std::vector<std::size_t> levelBytes;
        std::string refusal;
    } rows[] = {
        {4, 4, {64, 16, 4}, ""},
        {5, 3, {60, 8, 4}, ""},
        {256, 256, {256 * 256 * 4}, ""},
        {4, 4, {64, 16}, chainRefusal},
        {4, 4, {}, chainRefusal},
        {4, 4, {63}, sizeRefusal},
        {4, 4, {64, 16, 8}, sizeRefusal},
    };
    for (const auto& row : rows) {
        auto device = MakeDevice();
        std::vector<Bytes> levels;
        for (const std::size_t bytes : row.levelBytes) {
            levels.emplace_back(bytes, 5);
        }
        if (!row.refusal.empty()) {
            EXPECT_TRUE(FailsWith<System::ArgumentException>(
                [&] { Texture2D::MakeTextureFromMipPixels(*device, row.width, row.height, std::move(levels)); }, "",
                row.refusal));
            EXPECT_TRUE(renderer().createdTextures.empty());
            continue;
        }
        Texture2D texture = Texture2D::MakeTextureFromMipPixels(*device, row.width, row.height, std::move(levels));
        EXPECT_EQ(texture.getLevelCountProperty(), static_cast<int>(row.levelBytes.size()));
        EXPECT_EQ(RendererOf(texture).shared, texture.GetCpuPixelsInternal());
        EXPECT_EQ(RendererOf(texture).updatedLevels.size(), row.levelBytes.size() - 1);
        EXPECT_TRUE(device->IsResourceRegisteredInternal(&texture));
    }
}

TEST_F(Texture2DFactoryTest, CompressedChainsGoThroughTheBlockPath)
{
    auto device = MakeDevice();
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Dxt1)] = 1;
    renderer().blockTransferFormats.insert(static_cast<int>(SurfaceFormat::Dxt1));
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [&] { Texture2D::MakeCompressedTextureFromMipBlocks(*device, 8, 8, SurfaceFormat::Dxt1, {}); }, "",
        "Texture2D::FromStream: decoded compressed mip chain must contain at least level zero"));
    EXPECT_TRUE(renderer().createdTextures.empty());

    std::vector<Bytes> levels;
    levels.emplace_back(32, 3);
    Texture2D texture = Texture2D::MakeCompressedTextureFromMipBlocks(*device, 8, 8, SurfaceFormat::Dxt1,
                                                                      std::move(levels));
    EXPECT_EQ(texture.getLevelCountProperty(), 1);
    EXPECT_EQ(RendererOf(texture).updatedLevels, std::vector<int>{0});
    EXPECT_EQ(texture.GetCpuPixelsInternal(), nullptr);

    std::vector<Bytes> shortLevel;
    shortLevel.emplace_back(31, 3);
    EXPECT_TRUE(FailsWith<System::ArgumentException>(
        [&] { Texture2D::MakeCompressedTextureFromMipBlocks(*device, 8, 8, SurfaceFormat::Dxt1, std::move(shortLevel)); },
        "", "Texture2D::SetData: total data size does not match the requested region"));
}

TEST_F(Texture2DFactoryTest, CreateFromPixelsIsUnregisteredAndForgetsItsDeviceWithTheDevice)
{
    auto device = MakeDevice();
    int created = 0;
    device->ResourceCreated += [&](System::Object*, const ResourceCreatedEventArgs&) { ++created; };
    const Bytes pixels(2 * 2 * 4, 6);
    Texture2D texture = Texture2D::CreateFromPixels(*device, 2, 2, pixels);
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(device->IsResourceRegisteredInternal(&texture));
    EXPECT_EQ(texture.getGraphicsDeviceProperty(), device.get());
    EXPECT_EQ(*texture.GetCpuPixelsInternal(), pixels);

    // The handle outlives the device: it must not reach the destroyed device again.
    device.reset();
    EXPECT_EQ(texture.getGraphicsDeviceProperty(), nullptr);
    EXPECT_NO_THROW(texture.Dispose());
}

TEST_F(Texture2DFactoryTest, CreateFromPixelsRefusesSizesAndCountsTheRendererWouldOverRead)
{
    auto device = MakeDevice();
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { Texture2D::CreateFromPixels(*device, 2, 2, Bytes(15)); },
                                                     "pixels", ""));
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { Texture2D::CreateFromPixels(*device, 2, 2, Bytes(17)); },
                                                     "pixels", ""));
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { Texture2D::CreateFromPixels(*device, 0, 2, Bytes()); }, "width", ""));
    EXPECT_TRUE(renderer().createdTextures.empty());
}

TEST_F(Texture2DFactoryTest, DevicelessHooksKeepWhatTheyAreGiven)
{
    const Texture2D cpuOnly =
        Texture2D::CreateCpuOnlyForTests(2, 1, SurfaceFormat::Bgr565, {Color(1, 2, 3, 4), Color(5, 6, 7, 8)});
    EXPECT_EQ(*cpuOnly.GetCpuPixelsInternal(), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(cpuOnly.getFormatProperty(), SurfaceFormat::Bgr565);

    auto fake = std::make_shared<VRA::Testing::FakeTextureRenderer>(3, 3);
    const Texture2D withRenderer = Texture2D::CreateWithRendererForTests(3, 3, fake);
    EXPECT_EQ(withRenderer.GetTextureRendererInternal(), fake);
    EXPECT_EQ(withRenderer.getGraphicsDeviceProperty(), nullptr);
}

}  // namespace
