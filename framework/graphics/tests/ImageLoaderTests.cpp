#include "framework/graphics/DibBitmap.h"
#include "framework/graphics/ImageLoader.h"
#include "framework/graphics/tests/CodecTestSupport.h"
#include "runtime/tests/FileTestSupport.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

using namespace VRA::Internal::Graphics;
using VraTest::CodecBytes;
using VraTest::ThrowsWithText;
namespace fs = std::filesystem;

// A picture whose every byte differs: red = x, green = y, blue = 7, alpha = 200 + x.
CodecBytes GradientRgba(int width, int height)
{
    CodecBytes pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7,
                                         static_cast<std::uint8_t>(200 + x)});
        }
    }
    return pixels;
}

CodecBytes PngOf(const CodecBytes& rgba, int width, int height)
{
    return ImageLoader::EncodePng(rgba.data(), width, height, width, height);
}

ImageData DecodePicture(const CodecBytes& bytes)
{
    return ImageLoader::LoadFromMemory(bytes.data(), bytes.size());
}

void WriteBytes(const std::string& path, const CodecBytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

void PutLittle(CodecBytes& bytes, std::size_t offset, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// A 24-bit DIB body of 2 x 1 pixels (blue, red) after a header of the given size.
CodecBytes TwoPixelDibBody(std::uint32_t headerSize)
{
    CodecBytes body(headerSize, 0);
    PutLittle(body, 0, headerSize, 4);
    PutLittle(body, 4, 2, 4);
    PutLittle(body, 8, 1, 4);
    PutLittle(body, 12, 1, 2);
    PutLittle(body, 14, 24, 2);
    body.insert(body.end(), {255, 0, 0, 0, 0, 255, 0, 0});
    return body;
}

void ExpectBlueThenRed(const ImageData& image)
{
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 1);
    EXPECT_EQ(image.pixels, (CodecBytes{0, 0, 255, 255, 255, 0, 0, 255}));
}

class ImageLoaderFileTest : public ::testing::Test {
protected:
    VraTest::TemporaryFolder folder;
};

TEST(ImageLoaderTest, PngRoundTripKeepsEveryByteAndRowOrder)
{
    const CodecBytes rgba = GradientRgba(3, 2);
    const ImageData image = DecodePicture(PngOf(rgba, 3, 2));
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.levelCount, 1);
    EXPECT_EQ(image.format, 0);
    EXPECT_EQ(image.pixels, rgba);
}

TEST(ImageLoaderTest, JpegEncodesAtTheTargetSizeAndDecodesCloseToTheSource)
{
    const CodecBytes grey(16 * 16 * 4, 128);
    const CodecBytes jpeg = ImageLoader::EncodeJpeg(grey.data(), 16, 16, 8, 4, 90);
    ASSERT_GE(jpeg.size(), 2u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const ImageData image = DecodePicture(jpeg);
    EXPECT_EQ(image.width, 8);
    EXPECT_EQ(image.height, 4);
    EXPECT_NEAR(image.pixels[0], 128, 3);
    EXPECT_EQ(image.pixels[3], 255);
}

TEST(ImageLoaderTest, BmpWithGapBeforeItsPixelsDecodesFromMemory)
{
    CodecBytes file = WithBitmapFileHeader(TwoPixelDibBody(40));
    file.insert(file.begin() + 54, 84, 0xEE);
    PutLittle(file, 10, 138, 4);
    PutLittle(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    ExpectBlueThenRed(DecodePicture(file));
}

TEST_F(ImageLoaderFileTest, DibBodyDecodesFromMemoryOnTheSecondAttemptButNotFromAFile)
{
    for (const std::uint32_t headerSize : {40u, 108u, 124u}) {
        const CodecBytes body = TwoPixelDibBody(headerSize);
        ExpectBlueThenRed(DecodePicture(body));
        const std::string path = folder.Path("body" + std::to_string(headerSize) + ".bmp");
        WriteBytes(path, body);
        EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { ImageLoader::Load(path); },
                                                       "Failed to load image: " + path + ": ", false));
    }
}

TEST(ImageLoaderTest, MemoryBufferChecks)
{
    const std::uint8_t byte = 0;
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>([] { ImageLoader::LoadFromMemory(nullptr, 10); },
                                                      "ImageLoader::LoadFromMemory: buffer must not be empty"));
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>([&] { ImageLoader::LoadFromMemory(&byte, 0); },
                                                      "ImageLoader::LoadFromMemory: buffer must not be empty"));
    // Refused from the size alone: nothing past the first byte is read.
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>([&] { ImageLoader::LoadFromMemory(&byte, 2147483648u); },
                                                      "ImageLoader::LoadFromMemory: buffer is too large"));
    const CodecBytes garbage(64, 0x5A);
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { DecodePicture(garbage); }, "Failed to load image from memory: ",
                                                   false));
}

TEST(ImageLoaderTest, PictureDecodedWithoutPixelsIsRefused)
{
    // The decoder reads a width of 0 from this header and still succeeds.
    const std::string pnm = "P6\n\xFD" "2 1\n255\n\x01\x02\x03\x04\x05\x06";
    const CodecBytes bytes(pnm.begin(), pnm.end());
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>([&] { DecodePicture(bytes); },
                                                      "ImageLoader: image dimensions must be positive"));
}

TEST_F(ImageLoaderFileTest, LoadReadsAPictureFile)
{
    const std::string path = folder.Path("picture.png");
    WriteBytes(path, PngOf(GradientRgba(2, 2), 2, 2));
    EXPECT_EQ(ImageLoader::Load(path).pixels, GradientRgba(2, 2));
}

TEST_F(ImageLoaderFileTest, UnreadablePathsNameOnlyThePath)
{
    const std::string empty = folder.Path("empty.png");
    WriteBytes(empty, {});
    const std::string invalidUtf8 = folder.Path("bad\xC3(.png");
    for (const std::string& path : {std::string("missing.png"), empty, folder.Root().string(), invalidUtf8}) {
        EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { ImageLoader::Load(path); },
                                                       "Failed to load image: " + path));
    }
}

TEST_F(ImageLoaderFileTest, FilesOfTwoGibibytesOrMoreAreRefusedUnread)
{
    const std::string path = folder.Path("huge.png");
    WriteBytes(path, PngOf(GradientRgba(1, 1), 1, 1));
    // Sparse: no disk space is used, and the loader must not read it.
    fs::resize_file(path, std::uintmax_t{1} << 31);
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { ImageLoader::Load(path); },
                                                   "Failed to load image: " + path + ": the file is 2 GiB or larger"));
}

// Headers that claim far more pixels than the data holds.
TEST(ImageLoaderTest, OversizedPicturesAreRefusedFromTheirHeader)
{
    const CodecBytes png = VraTest::StoredPng(10000, 10000, 8, 6, {0});
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>(
        [&] { DecodePicture(png); },
        "Failed to load image from memory: the picture is 10000x10000 pixels, more than the 67108864 this loader "
        "decodes"));
    const CodecBytes png16 = VraTest::StoredPng(10000, 10000, 16, 6, {0});
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>(
        [&] { ImageLoader::LoadSixteenBitPngFromMemory(png16.data(), png16.size()); },
        "Failed to load a 16-bit PNG from memory: the picture is 10000x10000", false));
    CodecBytes gif = {'G', 'I', 'F', '8', '9', 'a', 0, 0x40, 0, 0x40, 0, 0, 0, ',', 0, 0, 0, 0};
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { DecodePicture(gif); },
                                                   "Failed to load image from memory: the picture is 16384x16384",
                                                   false));
    // The limit itself goes on to the decoder, which finds the pixels missing.
    try {
        DecodePicture(VraTest::StoredPng(8192, 8192, 8, 6, {0}));
        ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).find("pixels, more than"), std::string::npos) << error.what();
    }
}

TEST(ImageLoaderTest, SixteenBitPngGivesLittleEndianRgba64)
{
    // 2 x 1, RGBA 16 bits: 0x0102 0x0304 0x0506 0x0708, then 0xFFFF 0x0000 0x1234 0xABCD.
    const CodecBytes png = VraTest::StoredPng(
        2, 1, 16, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0xFF, 0, 0, 0x12, 0x34, 0xAB, 0xCD});
    const std::optional<ImageData> image = ImageLoader::LoadSixteenBitPngFromMemory(png.data(), png.size());
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->format, 11);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->levelCount, 1);
    EXPECT_EQ(image->pixels,
              (CodecBytes{2, 1, 4, 3, 6, 5, 8, 7, 0xFF, 0xFF, 0, 0, 0x34, 0x12, 0xCD, 0xAB}));
}

TEST(ImageLoaderTest, OtherPicturesAreNotSixteenBitPngs)
{
    const CodecBytes rgba(4 * 4 * 4, 90);
    const CodecBytes png8 = PngOf(rgba, 4, 4);
    const CodecBytes jpeg = ImageLoader::EncodeJpeg(rgba.data(), 4, 4, 4, 4, 80);
    const CodecBytes seven(png8.begin(), png8.begin() + 7);
    for (const CodecBytes& bytes : {png8, jpeg, seven}) {
        EXPECT_FALSE(ImageLoader::LoadSixteenBitPngFromMemory(bytes.data(), bytes.size()).has_value());
    }
    EXPECT_FALSE(ImageLoader::LoadSixteenBitPngFromMemory(nullptr, 100).has_value());
}

struct FitCase {
    int sourceWidth;
    int sourceHeight;
    int targetWidth;
    int targetHeight;
    int width;
    int height;
};

TEST(ImageLoaderTest, ResizeWithoutCropScalesByTheLongerEdge)
{
    const FitCase cases[] = {
        {200, 100, 100, 20, 100, 50}, {100, 200, 20, 100, 50, 100}, {100, 100, 30, 60, 60, 60}, {4, 2, 4, 2, 4, 2},
    };
    for (const auto& c : cases) {
        const CodecBytes source = GradientRgba(c.sourceWidth, c.sourceHeight);
        const ImageData image =
            ImageLoader::ResizeRgba(source.data(), c.sourceWidth, c.sourceHeight, c.targetWidth, c.targetHeight, false);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(c.width * c.height * 4));
    }
    const CodecBytes same = GradientRgba(4, 2);
    EXPECT_EQ(ImageLoader::ResizeRgba(same.data(), 4, 2, 4, 2, false).pixels, same);
    // 49 x (1 / 49) truncates to 0.
    const CodecBytes square = GradientRgba(49, 49);
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>(
        [&] { ImageLoader::ResizeRgba(square.data(), 49, 49, 1, 1, false); },
        "ImageLoader: target dimensions must be positive"));
}

TEST(ImageLoaderTest, ResizeWithCropTakesTheCentreAndInterpolates)
{
    const CodecBytes source = GradientRgba(200, 100);
    const ImageData image = ImageLoader::ResizeRgba(source.data(), 200, 100, 50, 50, true);
    ASSERT_EQ(image.width, 50);
    ASSERT_EQ(image.height, 50);
    // Column j samples x = 2j + 50.5 of the cut x 50..149; halves round up.
    EXPECT_EQ(image.pixels[0], 51);
    EXPECT_EQ(image.pixels[49 * 4], 149);
    EXPECT_EQ(image.pixels[(49 * 50) * 4 + 1], 99);

    const CodecBytes one = {9, 8, 7, 6};
    const ImageData repeated = ImageLoader::ResizeRgba(one.data(), 1, 1, 3, 3, true);
    for (std::size_t i = 0; i < repeated.pixels.size(); i += 4) {
        EXPECT_EQ(CodecBytes(repeated.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                             repeated.pixels.begin() + static_cast<std::ptrdiff_t>(i) + 4),
                  one);
    }
}

TEST(ImageLoaderTest, EncodingAtAnotherSizeInterpolatesFirst)
{
    const CodecBytes two = {10, 0, 255, 255, 11, 3, 0, 254};
    const ImageData image = DecodePicture(ImageLoader::EncodePng(two.data(), 2, 1, 1, 1));
    EXPECT_EQ(image.pixels, (CodecBytes{11, 2, 128, 255}));
}

TEST(ImageLoaderTest, NearestResizeForSavingPicksSourcePixels)
{
    const CodecBytes row = GradientRgba(3, 1);
    EXPECT_EQ(ImageLoader::ResizeRgbaForXnaSave(row.data(), 3, 1, 2, 1).pixels,
              (CodecBytes{0, 0, 7, 200, 1, 0, 7, 201}));
    const CodecBytes square = GradientRgba(2, 2);
    const ImageData big = ImageLoader::ResizeRgbaForXnaSave(square.data(), 2, 2, 4, 4);
    ASSERT_EQ(big.pixels.size(), 64u);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(big.pixels[static_cast<std::size_t>((y * 4 + x) * 4)], x / 2);
            EXPECT_EQ(big.pixels[static_cast<std::size_t>((y * 4 + x) * 4 + 1)], y / 2);
        }
    }
}

TEST(ImageLoaderTest, PixelArgumentChecks)
{
    const CodecBytes tiny(4, 0);
    const auto null = [](const std::function<void()>& call) {
        return ThrowsWithText<std::invalid_argument>(call, "ImageLoader: RGBA pixels must not be null");
    };
    EXPECT_TRUE(null([] { ImageLoader::ResizeRgba(nullptr, 1, 1, 1, 1, false); }));
    EXPECT_TRUE(null([] { ImageLoader::ResizeRgbaForXnaSave(nullptr, 1, 1, 1, 1); }));
    EXPECT_TRUE(null([] { ImageLoader::EncodePng(nullptr, 1, 1, 1, 1); }));
    EXPECT_TRUE(null([] { ImageLoader::EncodeJpeg(nullptr, 1, 1, 1, 1, 90); }));
    EXPECT_TRUE(null([] { ImageLoader::SavePng(nullptr, 1, 1, "x.png"); }));
    EXPECT_TRUE(null([] { ImageLoader::SaveJpeg(nullptr, 1, 1, "x.jpg", 90); }));
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>([&] { ImageLoader::EncodePng(tiny.data(), 0, 1, 1, 1); },
                                                      "ImageLoader: image dimensions must be positive"));
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>([&] { ImageLoader::EncodePng(tiny.data(), 1, 1, 1, -1); },
                                                      "ImageLoader: target dimensions must be positive"));
    // Refused from the size alone: the 4-byte buffer is never read.
    EXPECT_TRUE(ThrowsWithText<std::overflow_error>(
        [&] { ImageLoader::ResizeRgba(tiny.data(), 536870912, 1, 1, 1, false); },
        "ImageLoader: RGBA image dimensions are too large"));
    const CodecBytes tall(100000 * 4, 1);
    EXPECT_EQ(ImageLoader::ResizeRgbaForXnaSave(tall.data(), 1, 100000, 1, 2).pixels.size(), 8u);
}

TEST_F(ImageLoaderFileTest, SavingReplacesTheFileWholeAndLeavesNoTemporary)
{
    const std::string path = folder.Path("shot.png");
    WriteBytes(path, {1, 2, 3});
    const CodecBytes rgba = GradientRgba(3, 2);
    ImageLoader::SavePng(rgba.data(), 3, 2, path);
    EXPECT_EQ(ImageLoader::Load(path).pixels, rgba);

    const std::string jpegPath = folder.Path("shot.jpg");
    ImageLoader::SaveJpeg(rgba.data(), 3, 2, jpegPath, 75);
    EXPECT_EQ(ImageLoader::Load(jpegPath).width, 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), fs::directory_iterator()), 2);
}

TEST_F(ImageLoaderFileTest, FailedSavesNameThePathAndKeepWhatWasThere)
{
    const CodecBytes rgba = GradientRgba(1, 1);
    const std::string missingFolder = folder.Path("no/such/shot.png");
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { ImageLoader::SavePng(rgba.data(), 1, 1, missingFolder); },
                                                   "ImageLoader: failed to save PNG: " + missingFolder));
    const std::string directory = folder.Path("taken");
    fs::create_directory(directory);
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>(
        [&] { ImageLoader::SaveJpeg(rgba.data(), 1, 1, directory, 90); },
        "ImageLoader: failed to save JPEG: " + directory));
    EXPECT_TRUE(fs::is_directory(directory));
    const std::string badName = folder.Path("bad\xC3(.png");
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { ImageLoader::SavePng(rgba.data(), 1, 1, badName); },
                                                   "ImageLoader: failed to save PNG: " + badName));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Root()), fs::directory_iterator()), 1);
}

TEST_F(ImageLoaderFileTest, SaveThatCannotFinishLeavesTheOldPictureWhole)
{
    const std::string path = folder.Path("shot.png");
    WriteBytes(path, {1, 2, 3});
    // The temporary cannot be made, so nothing may touch the picture itself.
    fs::create_directory(path + ".tmp");
    const CodecBytes rgba = GradientRgba(2, 2);
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>([&] { ImageLoader::SavePng(rgba.data(), 2, 2, path); },
                                                   "ImageLoader: failed to save PNG: " + path));
    EXPECT_EQ(VraTest::ReadFile(path), std::string("\x01\x02\x03"));
}

}  // namespace
