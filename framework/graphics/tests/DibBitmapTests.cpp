#include "framework/graphics/DibBitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using namespace VRA::Internal::Graphics;
using Bytes = std::vector<std::uint8_t>;

void PutDibUint(Bytes& bytes, std::size_t offset, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t GetDibUint32(const Bytes& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = value << 8 | bytes[offset + static_cast<std::size_t>(i)];
    }
    return value;
}

// An information header of the given size followed by `trailing` bytes.
Bytes DibBody(std::uint32_t headerSize, int bitsPerPixel, std::uint32_t compression, std::uint32_t coloursUsed,
              std::size_t trailing = 16)
{
    Bytes body(headerSize + trailing, 0);
    PutDibUint(body, 0, headerSize, 4);
    PutDibUint(body, 4, 1, 4);
    PutDibUint(body, 8, 1, 4);
    PutDibUint(body, 12, 1, 2);
    PutDibUint(body, 14, static_cast<std::uint32_t>(bitsPerPixel), 2);
    PutDibUint(body, 16, compression, 4);
    PutDibUint(body, 32, coloursUsed, 4);
    return body;
}

struct PixelOffsetCase {
    std::uint32_t headerSize;
    int bitsPerPixel;
    std::uint32_t compression;
    std::uint32_t coloursUsed;
    std::uint32_t offset;
};

TEST(DibBitmapTest, FileHeaderPointsPastColourTableAndMasks)
{
    const PixelOffsetCase cases[] = {
        {40, 8, 0, 0, 14 + 40 + 1024}, {40, 8, 0, 16, 14 + 40 + 64}, {40, 32, 3, 0, 14 + 40 + 12},
        {40, 32, 6, 0, 14 + 40 + 16},  {124, 32, 3, 0, 14 + 124},    {40, 24, 0, 0, 14 + 40},
        {40, 4, 3, 0, 14 + 40 + 64 + 12}, {108, 1, 0, 2, 14 + 108 + 8},
    };
    for (const auto& c : cases) {
        const Bytes body = DibBody(c.headerSize, c.bitsPerPixel, c.compression, c.coloursUsed);
        const Bytes file = WithBitmapFileHeader(body);
        SCOPED_TRACE(c.offset);
        ASSERT_EQ(file.size(), body.size() + 14);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(GetDibUint32(file, 2), file.size());
        EXPECT_EQ(GetDibUint32(file, 6), 0u);
        EXPECT_EQ(GetDibUint32(file, 10), c.offset);
        EXPECT_TRUE(std::equal(body.begin(), body.end(), file.begin() + 14));
    }
}

TEST(DibBitmapTest, OnlyBodiesWithAKnownInformationHeaderAreDibs)
{
    EXPECT_TRUE(IsDeviceIndependentBitmap(DibBody(40, 24, 0, 0, 0)));
    EXPECT_TRUE(IsDeviceIndependentBitmap(DibBody(108, 24, 0, 0, 0)));

    Bytes short39 = DibBody(40, 24, 0, 0, 0);
    short39.pop_back();
    Bytes core = DibBody(40, 24, 0, 0, 0);
    PutDibUint(core, 0, 12, 4);
    Bytes withFileHeader = WithBitmapFileHeader(DibBody(40, 24, 0, 0));
    for (const Bytes& notDib : {short39, core, withFileHeader, Bytes{}}) {
        EXPECT_FALSE(IsDeviceIndependentBitmap(notDib));
        EXPECT_THROW(WithBitmapFileHeader(notDib), std::invalid_argument);
    }
    try {
        WithBitmapFileHeader(core);
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "WithBitmapFileHeader: the bytes are not a DIB body.");
    }
}

// A complete 24-bit file of 2 pixels whose pixel data starts at `pixelOffset`.
Bytes BmpFileWithGap(std::uint32_t pixelOffset, int bitsPerPixel = 24)
{
    Bytes file = WithBitmapFileHeader(DibBody(40, bitsPerPixel, 0, 0, 0));
    file.resize(pixelOffset, 0xEE);
    for (std::uint8_t value = 1; value <= 8; ++value) {
        file.push_back(value);
    }
    PutDibUint(file, 10, pixelOffset, 4);
    PutDibUint(file, 2, static_cast<std::uint32_t>(file.size()), 4);
    return file;
}

TEST(DibBitmapTest, GapBeforeThePixelsIsRemovedAndOffsetsPatched)
{
    const Bytes file = BmpFileWithGap(138);
    const Bytes repaired = WithoutBitmapPixelGap(file);
    ASSERT_EQ(repaired.size(), file.size() - 84);
    EXPECT_EQ(GetDibUint32(repaired, 10), 54u);
    EXPECT_EQ(GetDibUint32(repaired, 2), repaired.size());
    EXPECT_EQ(Bytes(repaired.begin() + 54, repaired.end()), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(std::equal(repaired.begin() + 14, repaired.begin() + 54, file.begin() + 14));
}

TEST(DibBitmapTest, NothingToRemoveGivesAnEmptyResult)
{
    Bytes offsetPastEnd = BmpFileWithGap(138);
    PutDibUint(offsetPastEnd, 10, static_cast<std::uint32_t>(offsetPastEnd.size() + 1), 4);
    Bytes notAFile = BmpFileWithGap(138);
    notAFile[0] = 'X';
    const Bytes cases[] = {
        BmpFileWithGap(54),           // no gap
        BmpFileWithGap(54 + 1024 + 4, 8),  // paletted files are left to the decoder
        offsetPastEnd,
        notAFile,
        Bytes(53, 0),
    };
    for (const Bytes& file : cases) {
        EXPECT_TRUE(WithoutBitmapPixelGap(file).empty());
    }
    Bytes offsetInsideHeader = BmpFileWithGap(54);
    PutDibUint(offsetInsideHeader, 10, 40, 4);
    EXPECT_TRUE(WithoutBitmapPixelGap(offsetInsideHeader).empty());
}

}  // namespace
