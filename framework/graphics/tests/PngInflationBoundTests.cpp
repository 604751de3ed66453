#include "framework/graphics/ImageLoader.h"
#include "framework/graphics/PngInflationBound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using VRA::Internal::Graphics::ImageLoader;
using VRA::Internal::Graphics::PngInflationIsBounded;

// A 3x2 picture whose compressed data stops short: inflating it past its end
// used to grow the decoder's output towards 2 GiB.
const std::vector<std::uint8_t> kTruncatedDeflatePng = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00,
    0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00,
    0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x00, 0x11,
    0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xe0, 0x1a, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x42, 0x60, 0x82};

std::vector<std::uint8_t> EncodedPicture(int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<std::uint8_t>(i * 37);
    }
    return ImageLoader::EncodePng(pixels.data(), width, height, width, height);
}

TEST(PngInflationBound, AWholePictureInflatesWithinItsHeader)
{
    const std::vector<std::uint8_t> png = EncodedPicture(17, 9);
    EXPECT_TRUE(PngInflationIsBounded(png));
    const auto image = ImageLoader::LoadFromMemory(png.data(), png.size());
    EXPECT_EQ(image.width, 17);
}

TEST(PngInflationBound, TruncatedCompressedDataIsRefusedBeforeDecoding)
{
    EXPECT_FALSE(PngInflationIsBounded(kTruncatedDeflatePng));
    EXPECT_THROW(ImageLoader::LoadFromMemory(kTruncatedDeflatePng.data(), kTruncatedDeflatePng.size()),
        std::runtime_error);

    std::vector<std::uint8_t> cut = EncodedPicture(64, 64);
    cut.resize(cut.size() - 30);
    EXPECT_FALSE(PngInflationIsBounded(cut));
}

TEST(PngInflationBound, OtherFormatsPassUnchecked)
{
    const std::vector<std::uint8_t> bmpHead = {'B', 'M', 0, 0, 0, 0};
    EXPECT_TRUE(PngInflationIsBounded(bmpHead));
    EXPECT_TRUE(PngInflationIsBounded({}));
}

}  // namespace
