#include "framework/audio/media/AudioTagParser.h"
#include "framework/audio/media/ThumbnailGenerator.h"
#include "framework/audio/media/tests/MediaTestFiles.h"
#include "framework/audio/media/tests/TagBytes.h"
#include "framework/graphics/ImageLoader.h"

#include <gtest/gtest.h>

namespace VRA::Internal::Media {
namespace {

using namespace Testing;
using Graphics::ImageData;
using Graphics::ImageLoader;

Bytes artFrom(const Bytes& file)
{
    Bytes picture{0xEE};
    if (!AudioTagParser::ExtractEmbeddedArtFromBytes(file, picture)) {
        EXPECT_EQ(picture, Bytes{0xEE}) << "a failed extraction changed the output";
        return {};
    }
    return picture;
}

Bytes apicFrame(std::uint8_t pictureType, const Bytes& data)
{
    return id3Frame("APIC", apicBody(0, pictureType, Bytes{0}, data));
}

Bytes flacWithBlocks(const Bytes& blocks)
{
    return bytesOf("fLaC") + flacStreamInfo() + blocks;
}

TEST(EmbeddedArtTest, Id3FrontCoverIsPreferredOverEarlierPictures)
{
    EXPECT_EQ(artFrom(id3Tag(apicFrame(4, bytesOf("back")) + apicFrame(3, bytesOf("front")))), bytesOf("front"));
    EXPECT_EQ(artFrom(id3Tag(apicFrame(4, bytesOf("back")) + apicFrame(8, bytesOf("artist")))), bytesOf("back"));
    // A second front cover still fills the other slot.
    EXPECT_EQ(artFrom(id3Tag(apicFrame(3, bytesOf("one")) + apicFrame(3, bytesOf("two")))), bytesOf("one"));
}

TEST(EmbeddedArtTest, ApicDescriptionTerminatorFollowsTheTextEncoding)
{
    struct Case {
        const char* name;
        std::uint8_t encoding;
        Bytes description;
        Bytes expected;
    };
    const Case cases[] = {
        {"utf16 one character", 1, {'D', 0, 0, 0}, bytesOf("PIC")},
        {"utf16be zero pair on even step", 2, {0, 'D', 0, 0}, bytesOf("PIC")},
        {"latin1 empty description", 0, {0}, bytesOf("PIC")},
        {"utf8 description", 3, {'a', 'b', 0}, bytesOf("PIC")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(artFrom(id3Tag(id3Frame("APIC", apicBody(c.encoding, 3, c.description, bytesOf("PIC"))))),
                  c.expected);
    }
}

TEST(EmbeddedArtTest, ApicWithoutPictureDataYieldsNothing)
{
    const Bytes cases[] = {
        id3Frame("APIC", apicBody(0, 3, Bytes{'d', 0}, {})),
        id3Frame("APIC", apicBody(1, 3, Bytes{'d', 0, 0}, {})),
        id3Frame("APIC", Bytes{0} + bytesOf("image/png-without-end")),
        id3Frame("APIC", Bytes{0, 'x', 0}),
    };
    for (const Bytes& frame : cases) {
        EXPECT_EQ(artFrom(id3Tag(frame + Bytes(8, 0))), Bytes{});
    }
    EXPECT_EQ(artFrom(id3Tag(id3Frame("APIC", apicBody(0, 4, Bytes{'d', 0}, {})) + apicFrame(0, bytesOf("next")))),
              bytesOf("next"));
}

TEST(EmbeddedArtTest, FlacFrontCoverBeatsEarlierPicture)
{
    EXPECT_EQ(artFrom(flacWithBlocks(flacBlock(6, flacPictureBody(0, bytesOf("other")), false) +
                                     flacBlock(6, flacPictureBody(3, bytesOf("cover")), true))),
              bytesOf("cover"));
}

TEST(EmbeddedArtTest, FlacPictureRunningPastTheFileEndsTheWalk)
{
    Bytes badLength = flacPictureBody(3, bytesOf("cover"));
    badLength[badLength.size() - 9] = 0x7F;  // data length far past the end
    EXPECT_EQ(artFrom(flacWithBlocks(flacBlock(6, flacPictureBody(0, bytesOf("first")), false) +
                                     flacBlock(6, badLength, false) +
                                     flacBlock(6, flacPictureBody(3, bytesOf("after")), true))),
              bytesOf("first"));
    EXPECT_EQ(artFrom(flacWithBlocks(flacBlock(6, badLength, true))), Bytes{});

    // Empty data yields nothing; the walk goes on.
    EXPECT_EQ(artFrom(flacWithBlocks(flacBlock(6, flacPictureBody(3, {}) + Bytes(4, 0), false) +
                                     flacBlock(6, flacPictureBody(4, bytesOf("later")), true))),
              bytesOf("later"));
}

TEST(EmbeddedArtTest, OtherFilesHaveNoArt)
{
    const Bytes ogg = oggPage(vorbisCommentPacket({"TITLE=x"}));
    EXPECT_EQ(artFrom(ogg), Bytes{});
    Bytes fifteen = id3Tag(apicFrame(3, bytesOf("p")));
    fifteen.resize(15);
    EXPECT_EQ(artFrom(fifteen), Bytes{});
    EXPECT_EQ(artFrom(bytesOf("RIFF") + Bytes(60, 0)), Bytes{});

    Bytes picture{1};
    EXPECT_FALSE(AudioTagParser::ExtractEmbeddedArt("bad\xFF.mp3", picture));
    EXPECT_FALSE(AudioTagParser::ExtractEmbeddedArt("/no/such/file.mp3", picture));
    EXPECT_EQ(picture, Bytes{1});
}

ImageData solidPicture(int width, int height)
{
    ImageData image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
    return image;
}

Bytes pngOf(const ImageData& image)
{
    return ImageLoader::EncodePng(image.pixels.data(), image.width, image.height, image.width, image.height);
}

TEST(EmbeddedArtTest, EmbeddedPngComesBackAsStored)
{
    MediaTempFolder folder;
    const Bytes png = pngOf(solidPicture(3, 2));
    const std::string path = folder.write("Band/Record/song.mp3", id3Tag(apicFrame(3, png)) + Bytes(64, 0xFF));
    Bytes picture;
    ASSERT_TRUE(AudioTagParser::ExtractEmbeddedArt(path, picture));
    EXPECT_EQ(picture, png);
    const ImageData decoded = ImageLoader::LoadFromMemory(picture.data(), picture.size());
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
}

TEST(ThumbnailTest, LongerSideBecomes128)
{
    struct Case {
        int width;
        int height;
        int thumbWidth;
        int thumbHeight;
    };
    const Case cases[] = {{300, 200, 128, 85}, {1000, 10, 128, 1}, {129, 1, 128, 1}, {200, 300, 85, 128},
                          {512, 256, 128, 64}};
    MediaTempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string path = folder.write("art.png", pngOf(solidPicture(c.width, c.height)));
        Bytes png;
        ASSERT_TRUE(ThumbnailGenerator::CreatePngThumbnail(path, png));
        const ImageData thumb = ImageLoader::LoadFromMemory(png.data(), png.size());
        EXPECT_EQ(thumb.width, c.thumbWidth);
        EXPECT_EQ(thumb.height, c.thumbHeight);
        EXPECT_EQ(thumb.pixels[0], 200);
    }
}

TEST(ThumbnailTest, PicturesThatFitOrFailGetNoThumbnail)
{
    MediaTempFolder folder;
    Bytes png{9};
    EXPECT_FALSE(ThumbnailGenerator::CreatePngThumbnail(folder.write("fit.png", pngOf(solidPicture(128, 128))), png));
    EXPECT_FALSE(ThumbnailGenerator::CreatePngThumbnail(folder.write("small.png", pngOf(solidPicture(64, 3))), png));
    EXPECT_FALSE(ThumbnailGenerator::CreatePngThumbnail(folder.write("junk.png", bytesOf("not a picture")), png));
    EXPECT_FALSE(ThumbnailGenerator::CreatePngThumbnail(folder.path("missing.png"), png));
    EXPECT_EQ(png, Bytes{9});
}

TEST(ThumbnailTest, DownscaleAveragesEachBoxWithTheFractionDropped)
{
    ImageData stripes;
    stripes.width = 256;
    stripes.height = 256;
    stripes.pixels.resize(256 * 256 * 4);
    for (std::size_t pixel = 0; pixel < 256 * 256; ++pixel) {
        const std::uint8_t value = pixel % 2 == 0 ? 0 : 255;
        stripes.pixels[pixel * 4 + 0] = value;
        stripes.pixels[pixel * 4 + 1] = value;
        stripes.pixels[pixel * 4 + 2] = 0;
        stripes.pixels[pixel * 4 + 3] = 255;
    }
    const ImageData reduced = ThumbnailGenerator::Downscale(stripes);
    ASSERT_EQ(reduced.width, 128);
    ASSERT_EQ(reduced.height, 128);
    ASSERT_EQ(reduced.pixels.size(), 128u * 128u * 4u);
    for (std::size_t pixel = 0; pixel < 128 * 128; ++pixel) {
        ASSERT_EQ(reduced.pixels[pixel * 4 + 0], 127);
        ASSERT_EQ(reduced.pixels[pixel * 4 + 1], 127);
        ASSERT_EQ(reduced.pixels[pixel * 4 + 2], 0);
        ASSERT_EQ(reduced.pixels[pixel * 4 + 3], 255);
    }
}

TEST(ThumbnailTest, DownscaleCopiesSmallOrEmptyPicturesAndSkipsMissingPixels)
{
    ImageData small = solidPicture(5, 7);
    small.levelCount = 3;
    small.format = 9;
    const ImageData copy = ThumbnailGenerator::Downscale(small);
    EXPECT_EQ(copy.pixels, small.pixels);
    EXPECT_EQ(copy.levelCount, 3);
    EXPECT_EQ(copy.format, 9);

    ImageData empty;
    empty.width = 500;
    empty.height = 500;
    EXPECT_EQ(ThumbnailGenerator::Downscale(empty).width, 500);

    // Only the first source row exists: the rest of the output stays zero.
    ImageData shortBuffer = solidPicture(256, 1);
    shortBuffer.height = 256;
    const ImageData reduced = ThumbnailGenerator::Downscale(shortBuffer);
    ASSERT_EQ(reduced.height, 128);
    EXPECT_EQ(reduced.pixels[0], 200);
    EXPECT_EQ(reduced.pixels[128 * 4], 0);
    EXPECT_EQ(reduced.levelCount, 1);
    EXPECT_EQ(reduced.format, 0);
}

}  // namespace
}  // namespace VRA::Internal::Media
