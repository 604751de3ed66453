#include "framework/graphics/tests/CodecTestSupport.h"
#include "framework/graphics/tests/TextureTestSupport.h"

#include "framework/graphics/ImageLoader.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TexturePictureStreams.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/FormatException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/MemoryStream.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"
#include "runtime/tests/FileTestSupport.h"

#include <filesystem>
#include <functional>

namespace {

using namespace Microsoft::Xna::Framework::Graphics;
using System::IO::MemoryStream;
using VRA::Internal::Graphics::ImageLoader;
using VraTest::CodecBytes;
using VraTest::FailsWith;

// An RGBA PNG of the given rows of texels.
CodecBytes RgbaPng(std::uint32_t width, std::uint32_t height, const CodecBytes& rgba)
{
    CodecBytes scanlines;
    for (std::uint32_t row = 0; row < height; ++row) {
        scanlines.push_back(0);
        const auto begin = rgba.begin() + static_cast<std::ptrdiff_t>(row * width * 4);
        scanlines.insert(scanlines.end(), begin, begin + static_cast<std::ptrdiff_t>(width * 4));
    }
    return VraTest::StoredPng(width, height, 8, 6, scanlines);
}

void PutLittleEndian32(CodecBytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (int shift = 0; shift < 4; ++shift) {
        bytes[offset + static_cast<std::size_t>(shift)] = static_cast<std::uint8_t>(value >> (8 * shift));
    }
}

// A DDS header and `levels` levels of blocks filled with `fill`.
CodecBytes DdsOf(int width, int height, std::uint32_t storedMipCount, const char* fourCc, int levels,
                 std::uint8_t fill = 0)
{
    CodecBytes dds(128, 0);
    std::copy_n("DDS ", 4, dds.begin());
    PutLittleEndian32(dds, 4, 124);
    PutLittleEndian32(dds, 12, static_cast<std::uint32_t>(height));
    PutLittleEndian32(dds, 16, static_cast<std::uint32_t>(width));
    PutLittleEndian32(dds, 28, storedMipCount);
    PutLittleEndian32(dds, 76, 32);
    std::copy_n(fourCc, 4, dds.begin() + 84);
    const std::size_t blockSize = std::string(fourCc) == "DXT1" ? 8 : 16;
    for (int level = 0; level < levels; ++level) {
        const int w = std::max(1, width >> level);
        const int h = std::max(1, height >> level);
        dds.insert(dds.end(), static_cast<std::size_t>((w + 3) / 4) * ((h + 3) / 4) * blockSize, fill);
    }
    return dds;
}

MemoryStream StreamOf(const CodecBytes& bytes)
{
    return MemoryStream(bytes.data(), static_cast<int>(bytes.size()), false);
}

std::string LoadOutcome(const std::function<void()>& call)
{
    try {
        call();
    } catch (const System::FormatException& error) {
        return "Format " + error.getMessageProperty();
    } catch (const System::NotSupportedException& error) {
        return "NotSupported " + error.getMessageProperty();
    } catch (const System::InvalidOperationException& error) {
        return "InvalidOperation " + error.getMessageProperty();
    }
    return "ok";
}

class Texture2DPictureTest : public VraTest::TextureFixture {
protected:
    const CodecBytes redTransparentThenOpaque = {255, 0, 0, 0, 1, 2, 3, 255};
};

TEST_F(Texture2DPictureTest, StreamIsReadFromWhereItStandsOrRewoundFromItsEnd)
{
    auto device = MakeDevice();
    const CodecBytes png = RgbaPng(2, 1, redTransparentThenOpaque);
    CodecBytes padded = {9, 9, 9};
    padded.insert(padded.end(), png.begin(), png.end());

    MemoryStream atEnd = StreamOf(png);
    atEnd.setPositionProperty(static_cast<int>(png.size()));
    EXPECT_EQ(Texture2D::FromStream(*device, atEnd).getWidthProperty(), 2);

    MemoryStream inMiddle = StreamOf(padded);
    inMiddle.setPositionProperty(3);
    const Texture2D texture = Texture2D::FromStream(*device, inMiddle);
    // The transparent texel loses its colour; the opaque one keeps it.
    EXPECT_EQ(*texture.GetCpuPixelsInternal(), (CodecBytes{0, 0, 0, 0, 1, 2, 3, 255}));
}

TEST_F(Texture2DPictureTest, OnlyPngJpegAndGifAreTakenAndUndecodablePicturesFailAlike)
{
    auto device = MakeDevice();
    const std::string failed = "InvalidOperation Decoding image failed!";
    const struct {
        const char* what;
        CodecBytes bytes;
    } rows[] = {
        {"empty", {}},
        {"jpeg signature only", {0xFF, 0xD8, 0xFF, 0, 0, 0, 0}},
        {"bmp", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"gif 88a", {'G', 'I', 'F', '8', '8', 'a', 0, 0, 0, 0}},
        {"dds", DdsOf(4, 4, 1, "DXT1", 1)},
        {"two bytes", {0xFF, 0xD8}},
    };
    for (const auto& row : rows) {
        MemoryStream stream = StreamOf(row.bytes);
        EXPECT_EQ(LoadOutcome([&] { Texture2D::FromStream(*device, stream); }), failed) << row.what;
    }
    EXPECT_TRUE(renderer().createdTextures.empty());
}

TEST_F(Texture2DPictureTest, OversizedPicturesAreRefusedFromTheirHeaderBeforeDecoding)
{
    auto device = MakeDevice();
    renderer().maxTextureDimension = 1024;
    // Only the header is real: a decode would fail on the missing data instead.
    CodecBytes wide = RgbaPng(1, 1, {1, 2, 3, 4});
    PutLittleEndian32(wide, 16, 0x00080000);  // big-endian width 2048
    MemoryStream stream = StreamOf(wide);
    EXPECT_EQ(LoadOutcome([&] { Texture2D::FromStream(*device, stream); }),
              "NotSupported Texture2D::FromStream: picture dimensions exceed this device's maximum texture dimension "
              "of 1024");

    // Resizing takes larger pictures, up to the loader's own pixel limit.
    CodecBytes huge = RgbaPng(1, 1, {1, 2, 3, 4});
    PutLittleEndian32(huge, 16, 0x40230000);  // 9024
    PutLittleEndian32(huge, 20, 0x40230000);
    MemoryStream hugeStream = StreamOf(huge);
    EXPECT_EQ(LoadOutcome([&] { Texture2D::FromStream(*device, hugeStream, 64, 64, false); }),
              "InvalidOperation Decoding image failed!");
}

TEST_F(Texture2DPictureTest, RequestedSizeScalesOrCropsAndIsCheckedBeforeReading)
{
    auto device = MakeDevice();
    const CodecBytes png = RgbaPng(40, 40, CodecBytes(40 * 40 * 4, 200));
    MemoryStream scaled = StreamOf(png);
    const Texture2D fitted = Texture2D::FromStream(*device, scaled, 10, 5, false);
    EXPECT_EQ(fitted.getBoundsProperty(), Microsoft::Xna::Framework::Rectangle(0, 0, 5, 5));
    MemoryStream cropped = StreamOf(png);
    const Texture2D zoomed = Texture2D::FromStream(*device, cropped, 10, 5, true);
    EXPECT_EQ(zoomed.getBoundsProperty(), Microsoft::Xna::Framework::Rectangle(0, 0, 10, 5));

    MemoryStream untouched = StreamOf(png);
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { Texture2D::FromStream(*device, untouched, 0, 5, false); }, "width", ""));
    EXPECT_EQ(untouched.getPositionProperty(), 0);
}

TEST_F(Texture2DPictureTest, DdsHeadersAndMipChainsAreChecked)
{
    auto device = MakeDevice();
    const std::string prefix = "Texture2D::DDSFromStreamEXT: ";
    CodecBytes shortLast = DdsOf(256, 256, 9, "DXT5", 9);
    shortLast.pop_back();
    CodecBytes badHeader = DdsOf(4, 4, 1, "DXT1", 1);
    PutLittleEndian32(badHeader, 4, 123);
    const struct {
        const char* what;
        CodecBytes bytes;
        std::string expected;
    } rows[] = {
        {"full chain", DdsOf(256, 256, 9, "DXT5", 9), "ok 9"},
        {"count 1", DdsOf(256, 256, 1, "DXT5", 1), "ok 1"},
        {"count 0", DdsOf(256, 256, 0, "DXT5", 1), "ok 1"},
        {"count 5", DdsOf(256, 256, 5, "DXT5", 9), "Format " + prefix + "DDS mip chain is incomplete"},
        {"count 10", DdsOf(256, 256, 10, "DXT5", 9), "Format " + prefix + "DDS declares more mip levels"},
        {"last level short", shortLast, "Format " + prefix + "truncated DDS mip level 8"},
        {"png", RgbaPng(1, 1, {1, 2, 3, 4}), "NotSupported " + prefix + "the stream does not contain DDS data"},
        {"short header", CodecBytes{'D', 'D', 'S', ' ', 0}, "Format " + prefix + "truncated DDS header"},
        {"header size", badHeader, "Format " + prefix + "invalid DDS header size"},
        {"no width", DdsOf(0, 4, 1, "DXT1", 0), "Format " + prefix + "invalid DDS dimensions"},
        {"too large", DdsOf(4096, 4096, 1, "DXT1", 0),
         "NotSupported " + prefix + "DDS dimensions exceed this device's maximum texture dimension of 2048"},
        {"fourcc", DdsOf(4, 4, 1, "ATI2", 1), "NotSupported " + prefix + "unsupported DDS pixel format"},
    };
    renderer().maxTextureDimension = 2048;
    for (const auto& row : rows) {
        MemoryStream stream = StreamOf(row.bytes);
        std::string outcome = LoadOutcome([&] {
            const Texture2D texture = Texture2D::DDSFromStreamEXT(*device, stream);
            EXPECT_EQ(texture.getFormatProperty(), SurfaceFormat::Color);
            throw System::InvalidOperationException("ok " + std::to_string(texture.getLevelCountProperty()));
        });
        if (outcome.rfind("InvalidOperation ok", 0) == 0) {
            outcome = outcome.substr(17);
        }
        EXPECT_EQ(outcome.substr(0, row.expected.size()), row.expected) << row.what;
    }
}

TEST_F(Texture2DPictureTest, DdsKeepsItsBlocksOnlyWhereTheRendererTakesThem)
{
    auto device = MakeDevice();
    const CodecBytes dds = DdsOf(8, 8, 1, "DXT1", 1, 0x55);
    MemoryStream decompressed = StreamOf(dds);
    EXPECT_EQ(Texture2D::DDSFromStreamEXT(*device, decompressed).getFormatProperty(), SurfaceFormat::Color);

    renderer().loadsCompressedContentNatively = true;
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Dxt1)] = 1;
    renderer().blockTransferFormats.insert(static_cast<int>(SurfaceFormat::Dxt1));
    MemoryStream native = StreamOf(dds);
    const Texture2D texture = Texture2D::DDSFromStreamEXT(*device, native);
    EXPECT_EQ(texture.getFormatProperty(), SurfaceFormat::Dxt1);
    const auto& blocks = static_cast<VRA::Testing::FakeTextureRenderer&>(*texture.GetTextureRendererInternal());
    EXPECT_EQ(blocks.levelBytes.at(0), CodecBytes(32, 0x55));

    MemoryStream sized = StreamOf(dds);
    EXPECT_TRUE(FailsWith<System::ArgumentOutOfRangeException>(
        [&] { Texture2D::DDSFromStreamEXT(*device, sized, 4, 0, false); }, "height",
        "'height' must be a positive value."));
}

TEST_F(Texture2DPictureTest, JpegQualityIsReadFromTheEnvironmentEachTime)
{
    const struct {
        const char* value;
        int quality;
    } rows[] = {{"75abc", 75}, {"abc", 100}, {"-5", -5}, {"0", 0}, {"", 100}, {" +42", 42}, {"99999999999", 100}};
    for (const auto& row : rows) {
        environment.Set("VRA_GRAPHICS_JPEG_SAVE_QUALITY", row.value);
        EXPECT_EQ(VRA::Internal::Graphics::GetJpegSaveQuality(), row.quality) << row.value;
    }
    environment.Unset("VRA_GRAPHICS_JPEG_SAVE_QUALITY");
    EXPECT_EQ(VRA::Internal::Graphics::GetJpegSaveQuality(), 100);
}

TEST_F(Texture2DPictureTest, StreamSavesCheckTheStreamFirstAndTheTargetSizeAfterReading)
{
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 2);
    MemoryStream output;
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { texture.SaveAsPng(&output, 0, 10); }, "",
                                                     "Value does not fall within the expected range."));
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { texture.SaveAsPng(&output, -1, 10); }, "targetWidth",
                                                     "Resource size must be greater than zero."));
    EXPECT_EQ(output.getLengthProperty(), 0);

    texture.Dispose();
    MemoryStream readOnly = StreamOf({});
    EXPECT_TRUE(FailsWith<System::ArgumentException>([&] { texture.SaveAsJpeg(&readOnly, 2, 2); }, "", "stream"));
    EXPECT_THROW(texture.SaveAsJpeg(&output, 2, 2), System::ObjectDisposedException);
}

TEST_F(Texture2DPictureTest, SavedPicturesHoldTheConvertedTexels)
{
    auto device = MakeDevice();
    renderer().surfaceFormatClasses[static_cast<int>(SurfaceFormat::Bgr565)] = 1;
    Texture2D packed(*device, 2, 1, false, SurfaceFormat::Bgr565);
    const CodecBytes whiteThenBlue = {0xFF, 0xFF, 0x1F, 0x00};
    packed.SetData(whiteThenBlue.data(), 4);
    MemoryStream output;
    packed.SaveAsPng(&output, 4, 1);
    const CodecBytes encoded = output.CopyBytes();
    const auto image = ImageLoader::LoadFromMemory(encoded.data(), encoded.size());
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.pixels, (CodecBytes{255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}));

    Texture2D clear(*device, 1, 1);
    const CodecBytes tinted = {10, 20, 30, 0};
    clear.SetData(tinted.data(), 4);
    EXPECT_EQ(clear.GetPixelsForSave("test"), (CodecBytes{0, 0, 0, 0}));
}

TEST_F(Texture2DPictureTest, PathSaveReplacesTheFileWholeAndLoadsBack)
{
    VraTest::TemporaryFolder folder;
    auto device = MakeDevice();
    Texture2D texture(*device, 2, 1);
    texture.SetData(redTransparentThenOpaque.data(), 8);
    const std::string path = folder.Path("shot.png");
    texture.SaveAsPng(path);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    const Texture2D cpuOnly(path);
    EXPECT_EQ(cpuOnly.getGraphicsDeviceProperty(), nullptr);
    EXPECT_EQ(*cpuOnly.GetCpuPixelsInternal(), (CodecBytes{0, 0, 0, 0, 1, 2, 3, 255}));
    const Texture2D onDevice(path, *device);
    EXPECT_EQ(onDevice.getWidthProperty(), 2);
    EXPECT_NE(onDevice.GetTextureRendererInternal(), nullptr);
    EXPECT_TRUE(device->IsResourceRegisteredInternal(&onDevice));
}

}  // namespace
