#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/Texture2D.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <functional>
#include <numeric>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using Microsoft::Xna::Framework::Rectangle;
using VraTest::FailsWith;
using Bytes = std::vector<std::uint8_t>;

Bytes CountingBytes(std::size_t count, std::uint8_t first = 1)
{
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// "ok", or the exception's kind with its parameter and message.
std::string TransferOutcome(const std::function<void()>& call)
{
    try {
        call();
    } catch (const System::ArgumentOutOfRangeException& error) {
        return "OutOfRange(" + error.getParamNameProperty() + ")";
    } catch (const System::ArgumentException& error) {
        const std::string message = error.getMessageProperty();
        return "Argument(" + error.getParamNameProperty() + ") " + message.substr(0, message.find(" (Parameter"));
    } catch (const System::NotSupportedException& error) {
        return "NotSupported " + error.getMessageProperty();
    } catch (const System::InvalidOperationException& error) {
        return "InvalidOperation " + error.getMessageProperty();
    }
    return "ok";
}

// A texture on a renderer texture whose pixels only the renderer holds, as render targets are.
class RendererOwnedTexture : public Texture2D {
public:
    RendererOwnedTexture(GraphicsDevice& device, int width, int height,
                         std::shared_ptr<VRA::Testing::FakeTextureRenderer> renderer)
        : Texture2D(device, width, height, SurfaceFormat::Color, 1, std::move(renderer))
    {
    }
};

class Texture2DTransferTest : public VraTest::TextureFixture {
protected:
    VRA::Testing::FakeTextureRenderer& RendererOf(const Texture2D& texture)
    {
        return static_cast<VRA::Testing::FakeTextureRenderer&>(*texture.GetTextureRendererInternal());
    }
};

TEST_F(Texture2DTransferTest, ByteWindowIsCheckedBeforeAnythingMoves)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 2);
    Bytes buffer(32, 0xEE);
    const struct {
        int level;
        int startIndex;
        int elementCount;
        std::string expected;
    } rows[] = {
        {0, 0, 16, "ok"},
        {0, 0, 15, "Argument() Texture2D::GetData: total data size does not match the requested region"},
        {0, -1, 16, "OutOfRange(dataIndex)"},
        {0, 2147483640, 16, "OutOfRange(elementCount)"},
        {0, 0, 0, "OutOfRange(elementCount)"},
        {1, 0, 16, "InvalidOperation Texture2D::GetData: level 1 must be in [0, LevelCount 1)"},
        {-1, 0, 16, "InvalidOperation Texture2D::GetData: level -1 must be in [0, LevelCount 1)"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TransferOutcome([&] { texture.GetData(row.level, nullptr, buffer.data(), row.startIndex,
                                                        row.elementCount); }),
                  row.expected)
            << row.level << " " << row.startIndex << " " << row.elementCount;
    }
    EXPECT_TRUE(FailsWith<System::ArgumentNullException>([&] { texture.GetData(static_cast<std::uint8_t*>(nullptr), 16); }, "data", ""));
}

TEST_F(Texture2DTransferTest, RectangleWriteLandsInPlaceAndTheRendererGetsTheWholeLevel)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 3, 3);
    const Bytes pixels = CountingBytes(8);
    const Rectangle rect(1, 1, 2, 1);
    texture.SetData(0, &rect, pixels.data(), 0, 8);

    Bytes expected(36, 0);
    std::copy(pixels.begin(), pixels.end(), expected.begin() + (3 + 1) * 4);
    EXPECT_EQ(RendererOf(texture).updated, expected);

    // A read leaves the destination alone outside its window.
    Bytes read(44, 0xEE);
    texture.GetData(read.data(), 5, 36);
    EXPECT_EQ(Bytes(read.begin() + 5, read.begin() + 41), expected);
    EXPECT_EQ(read[4], 0xEE);
    EXPECT_EQ(read[41], 0xEE);

    Bytes part(8, 0);
    texture.GetData(0, &rect, part.data(), 0, 8);
    EXPECT_EQ(part, pixels);
}

TEST_F(Texture2DTransferTest, CopiesOfAHandleSeeEachOthersWrites)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 1);
    Texture2D copy = texture;
    const Bytes pixels = CountingBytes(8);
    copy.SetData(pixels.data(), 8);
    Bytes read(8, 0);
    texture.GetData(read.data(), 8);
    EXPECT_EQ(read, pixels);
}

TEST_F(Texture2DTransferTest, RectanglesMustLieInsideTheirLevel)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 16, 4, true, SurfaceFormat::Color);
    Bytes buffer(16, 0);
    const std::string outside = "Argument(rect) Texture2D::SetData: rectangle out of texture bounds";
    const struct {
        Rectangle rect;
        int bytes;
        std::string expected;
    } rows[] = {
        {Rectangle(1, 0, 1, 1), 4, "ok"},
        {Rectangle(1, 0, 2, 1), 8, outside},
        {Rectangle(-1, 0, 1, 1), 4, outside},
        {Rectangle(0, 0, 0, 1), 4, outside},
        {Rectangle(2147483647, 0, 1, 1), 4, outside},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TransferOutcome([&] { texture.SetData(3, &row.rect, buffer.data(), 0, row.bytes); }), row.expected)
            << row.rect.X << "," << row.rect.Width;
    }
}

TEST_F(Texture2DTransferTest, PartialWriteOfAnUndefinedMipLevelKeepsZerosAndReadsBackFromTheCpuCopy)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 4, 4, true, SurfaceFormat::Color);
    const Bytes pixel = {1, 2, 3, 4};
    const Rectangle rect(1, 0, 1, 1);
    texture.SetData(1, &rect, pixel.data(), 0, 4);

    const Bytes expected = {0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(RendererOf(texture).levelBytes[1], expected);
    Bytes read(16, 0xEE);
    texture.GetData(1, nullptr, read.data(), 0, 16);
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(RendererOf(texture).reads.empty());
}

TEST_F(Texture2DTransferTest, PartialWriteOfARendererDefinedMipLevelReadsItBackFirst)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 4, 4, true, SurfaceFormat::Color);
    auto& fake = RendererOf(texture);
    fake.definedLevels = {1};
    fake.levelBytes[1] = Bytes(16, 9);
    const Bytes pixel = {1, 2, 3, 4};
    const Rectangle rect(0, 1, 1, 1);
    texture.SetData(1, &rect, pixel.data(), 0, 4);
    EXPECT_EQ(fake.levelBytes[1], (Bytes{9, 9, 9, 9, 9, 9, 9, 9, 1, 2, 3, 4, 9, 9, 9, 9}));

    Texture2D other(*device, 4, 4, true, SurfaceFormat::Color);
    RendererOf(other).definedLevels = {1};
    RendererOf(other).readable = false;
    EXPECT_EQ(TransferOutcome([&] { other.SetData(1, &rect, pixel.data(), 0, 4); }),
              "NotSupported Texture2D::SetData: renderer cannot preserve untouched generated mip pixels");
}

TEST_F(Texture2DTransferTest, WithoutContextRecoveryOnlyFullLevelZeroWritesWork)
{
    auto device = MakeDevice();
    device->SetContextRecoveryEnabled(false);
    Texture2D texture(*device, 2, 2);
    const Bytes pixels = CountingBytes(16);
    texture.SetData(pixels.data(), 16);
    EXPECT_EQ(RendererOf(texture).updated, pixels);
    EXPECT_EQ(texture.GetCpuPixelsInternal(), nullptr);

    const Rectangle rect(0, 0, 1, 1);
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(0, &rect, pixels.data(), 0, 4); }),
              "NotSupported Texture2D::SetData: partial update requires CPU-side pixel storage, which was freed "
              "because context recovery is disabled");
    Bytes read(16, 0);
    EXPECT_EQ(TransferOutcome([&] { texture.GetData(read.data(), 16); }),
              "NotSupported Texture2D::GetData: no CPU-side packed pixel data for requested mip level");
}

TEST_F(Texture2DTransferTest, RendererOwnedTexturesReadAndPreserveThroughTheRenderer)
{
    auto device = MakeDevice();
    auto fake = std::make_shared<VRA::Testing::FakeTextureRenderer>(2, 2);
    fake->levelBytes[0] = CountingBytes(16);
    RendererOwnedTexture texture(*device, 2, 2, fake);

    Bytes read(4, 0);
    const Rectangle last(1, 1, 1, 1);
    texture.GetData(0, &last, read.data(), 0, 4);
    EXPECT_EQ(read, (Bytes{13, 14, 15, 16}));

    const Bytes pixel = {0, 0, 0, 0};
    const Rectangle first(0, 0, 1, 1);
    texture.SetData(0, &first, pixel.data(), 0, 4);
    Bytes expected = CountingBytes(16);
    std::fill(expected.begin(), expected.begin() + 4, 0);
    EXPECT_EQ(fake->updated, expected);
    EXPECT_EQ(texture.GetCpuPixelsInternal(), nullptr);

    fake->readable = false;
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(0, &first, pixel.data(), 0, 4); }),
              "NotSupported Texture2D::SetData: renderer cannot preserve untouched target pixels");
}

TEST_F(Texture2DTransferTest, ElementWidthMustDivideTheTexel)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 1);
    const Bytes pixels = CountingBytes(8);
    texture.SetData(pixels.data(), 8);
    std::uint16_t halves[4] = {};
    texture.GetTrivialDataEXT(0, nullptr, halves, 0, 4, 2);
    EXPECT_EQ(halves[3], static_cast<std::uint16_t>(7 | (8 << 8)));
    EXPECT_EQ(TransferOutcome([&] { texture.GetTrivialDataEXT(0, nullptr, halves, 0, 2, 3); }),
              "Argument() Texture2D::GetData: element width does not divide the uncompressed texture format");
    EXPECT_EQ(TransferOutcome([&] { texture.SetTrivialDataEXT(0, nullptr, halves, 0, 1, 8); }),
              "Argument() Texture2D::SetData: element width does not divide the uncompressed texture format");
}

class Texture2DBlockTransferTest : public Texture2DTransferTest {
protected:
    // A device whose renderer supports Dxt1 and Dxt5 and moves them as raw blocks.
    std::unique_ptr<GraphicsDevice> MakeBlockDevice(bool movesBlocks = true)
    {
        auto device = MakeDevice();
        for (const SurfaceFormat format : {SurfaceFormat::Dxt1, SurfaceFormat::Dxt5}) {
            renderer().surfaceFormatClasses[static_cast<int>(format)] = 1;
            if (movesBlocks) {
                renderer().blockTransferFormats.insert(static_cast<int>(format));
            }
        }
        return device;
    }
};

TEST_F(Texture2DBlockTransferTest, BlockRectanglesAreAlignedUnlessTheyReachTheFarEdge)
{
    auto device = MakeBlockDevice();
    Texture2D texture(*device, 12, 12, false, SurfaceFormat::Dxt5);
    auto& fake = RendererOf(texture);
    fake.levelBytes[0] = Bytes(144, 0);
    Bytes buffer(144, 0);
    const struct {
        Rectangle rect;
        int bytes;
        std::string expected;
    } rows[] = {
        {Rectangle(8, 8, 4, 4), 16, "ok"},
        {Rectangle(0, 0, 8, 8), 64, "ok"},
        {Rectangle(4, 4, 2, 2), 16, "Argument(rect) Texture2D::GetData: compressed rectangle must be block-aligned"},
        {Rectangle(2, 0, 4, 4), 16, "Argument(rect) Texture2D::GetData: compressed rectangle must be block-aligned"},
        {Rectangle(8, 8, 8, 8), 64, "Argument(rect) Texture2D::GetData: compressed rectangle must be within bounds"},
        {Rectangle(0, 0, 8, 8), 63, "Argument() Texture2D::GetData: total data size does not match the requested region"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(TransferOutcome([&] { texture.GetData(0, &row.rect, buffer.data(), 0, row.bytes); }), row.expected)
            << row.rect.X << "," << row.rect.Width << " " << row.bytes;
    }
    EXPECT_EQ(TransferOutcome([&] { texture.GetData(buffer.data(), 144); }), "ok");
}

TEST_F(Texture2DBlockTransferTest, PartialBlockWriteKeepsTheOtherBlocksAndStoresNothingOnTheCpu)
{
    auto device = MakeBlockDevice();
    // Level 1 is 10 x 10: its last block column and row are narrower than a block.
    Texture2D texture(*device, 20, 20, true, SurfaceFormat::Dxt5);
    auto& fake = RendererOf(texture);
    fake.levelBytes[1] = Bytes(144, 7);
    const Bytes block = CountingBytes(16);
    const Rectangle corner(8, 8, 2, 2);
    texture.SetData(1, &corner, block.data(), 0, 16);
    Bytes expected(144, 7);
    std::copy(block.begin(), block.end(), expected.begin() + 128);
    EXPECT_EQ(fake.levelBytes[1], expected);
    EXPECT_EQ(texture.GetCpuPixelsInternal(), nullptr);
    EXPECT_EQ(texture.GetMipPixelsInternal(), nullptr);

    fake.readable = false;
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(1, &corner, block.data(), 0, 16); }),
              "NotSupported Texture2D::SetData: renderer cannot preserve untouched compressed block bytes");
    // A whole-level write needs no read-back.
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(1, nullptr, expected.data(), 0, 144); }), "ok");
}

TEST_F(Texture2DBlockTransferTest, SmallestDxt1LevelTakesOneBlock)
{
    auto device = MakeBlockDevice();
    Texture2D texture(*device, 4, 4, true, SurfaceFormat::Dxt1);
    const Bytes block = CountingBytes(8);
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(2, nullptr, block.data(), 0, 8); }), "ok");
    EXPECT_EQ(RendererOf(texture).levelBytes[2], block);
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(2, nullptr, block.data(), 0, 7); }),
              "Argument() Texture2D::SetData: total data size does not match the requested region");
}

TEST_F(Texture2DBlockTransferTest, BlockFormatTheRendererDoesNotMoveFailsAfterTheSizeCheck)
{
    auto device = MakeBlockDevice(false);
    Texture2D texture(*device, 8, 8, false, SurfaceFormat::Dxt5);
    const Bytes bytes(8 * 8 * 16, 0);
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(bytes.data(), 8 * 8 * 16); }),
              "NotSupported Texture2D: block-compressed transfer storage is not enabled by this format phase");
    EXPECT_EQ(TransferOutcome([&] { texture.SetData(bytes.data(), 64); }),
              "Argument() Texture2D::SetData: total data size does not match the requested region");
}

}  // namespace
