#include "game/terrain/TileAtlas.h"
#include "game/terrain/TileSheetPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using OmbrixDravlin::Game::BuildPaddedSheet;
using OmbrixDravlin::Game::DownsampleHalf;
using OmbrixDravlin::Game::TileAtlas;
using VraEngine::Graphics::UvRect;

void ExpectUv(const UvRect& actual, const UvRect& expected)
{
    EXPECT_FLOAT_EQ(actual.left, expected.left);
    EXPECT_FLOAT_EQ(actual.top, expected.top);
    EXPECT_FLOAT_EQ(actual.right, expected.right);
    EXPECT_FLOAT_EQ(actual.bottom, expected.bottom);
}

TileAtlas AtlasOf(int layout, int scale)
{
    TileAtlas atlas;
    atlas.sheetLayout = layout;
    atlas.scale = scale;
    return atlas;
}

TEST(TileAtlas, TypesWithoutASheetTileGetAnEmptyRectangle)
{
    for (const int type : {0, -1, 440, 441, 5000}) {
        for (const int layout : {TileAtlas::Plain, TileAtlas::Padded}) {
            const UvRect uv = AtlasOf(layout, 1).GetTileUv(type);
            EXPECT_EQ(uv.left, 0.0f) << type;
            EXPECT_EQ(uv.top, 0.0f) << type;
            EXPECT_EQ(uv.right, 0.0f) << type;
            EXPECT_EQ(uv.bottom, 0.0f) << type;
        }
    }
}

TEST(TileAtlas, PlainSheetInsetsEachTileByHalfATexel)
{
    const TileAtlas plain = AtlasOf(TileAtlas::Plain, 1);
    ExpectUv(plain.GetTileUv(1),
        {66.5f / 1301.0f, 1.5f / 1431.0f, 129.5f / 1301.0f, 64.5f / 1431.0f});
    // Type 21 lies in column 1 of row 1.
    ExpectUv(plain.GetTileUv(21),
        {66.5f / 1301.0f, 66.5f / 1431.0f, 129.5f / 1301.0f, 129.5f / 1431.0f});
    // Any layout value other than padded reads the plain sheet.
    ExpectUv(AtlasOf(7, 4).GetTileUv(21), plain.GetTileUv(21));
}

TEST(TileAtlas, TileZeroSitsInTheSheetCorner)
{
    const UvRect plain = AtlasOf(TileAtlas::Plain, 1).TileNumberUv(0);
    EXPECT_FLOAT_EQ(plain.left, 1.5f / 1301.0f);
    EXPECT_FLOAT_EQ(plain.top, 1.5f / 1431.0f);
    EXPECT_FLOAT_EQ(plain.right, 64.5f / 1301.0f);
    EXPECT_FLOAT_EQ(plain.bottom, 64.5f / 1431.0f);
    ExpectUv(AtlasOf(TileAtlas::Padded, 1).TileNumberUv(0),
        {16.0f / 1920.0f, 16.0f / 2112.0f, 80.0f / 1920.0f, 80.0f / 2112.0f});
}

TEST(TileAtlas, PaddedSheetPlacesTilesInsideTheirFrames)
{
    struct PaddedCase {
        int scale;
        int type;
        UvRect expected;
    };
    const PaddedCase cases[] = {
        {1, 20, {16.0f / 1920.0f, 112.0f / 2112.0f, 80.0f / 1920.0f, 176.0f / 2112.0f}},
        {0, 20, {16.0f / 1920.0f, 112.0f / 2112.0f, 80.0f / 1920.0f, 176.0f / 2112.0f}},
        {-3, 20, {16.0f / 1920.0f, 112.0f / 2112.0f, 80.0f / 1920.0f, 176.0f / 2112.0f}},
        {1, 21, {112.0f / 1920.0f, 112.0f / 2112.0f, 176.0f / 1920.0f, 176.0f / 2112.0f}},
        // Scale 2: tiles of 128 pixels in cells of 160, sheet 3200 x 3520.
        {2, 21, {176.0f / 3200.0f, 176.0f / 3520.0f, 304.0f / 3200.0f, 304.0f / 3520.0f}},
    };
    for (const PaddedCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " type " << c.type);
        ExpectUv(AtlasOf(TileAtlas::Padded, c.scale).GetTileUv(c.type), c.expected);
    }
}

// A plain sheet at scale 1 whose pixel (x, y) holds (x, y, x + y, 255) in
// bytes, so every copied pixel shows where it came from.
std::vector<std::uint8_t> CoordinateSheet(int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>((y * width + x) * 4);
            pixels[at] = static_cast<std::uint8_t>(x);
            pixels[at + 1] = static_cast<std::uint8_t>(y);
            pixels[at + 2] = static_cast<std::uint8_t>(x + y);
            pixels[at + 3] = 255;
        }
    }
    return pixels;
}

std::array<std::uint8_t, 4> PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
{
    const std::size_t at = static_cast<std::size_t>((y * width + x) * 4);
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

TEST(PaddedSheet, FramesRepeatTheTileEdgeAndMissingCellsStayClear)
{
    // Two tile rows high: rows 2 to 21 of the padded sheet have no source.
    const int width = 1301;
    const int height = 130;
    const std::vector<std::uint8_t> sheet = BuildPaddedSheet(CoordinateSheet(width, height), width, height, 1);
    constexpr int kSheetWidth = 1920;
    ASSERT_EQ(sheet.size(), std::size_t{1920} * 2112 * 4);

    const auto source = [](int x, int y) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
            static_cast<std::uint8_t>(x + y), 255};
    };
    struct FramePixel {
        const char* where;
        int x, y;       // on the padded sheet
        int sx, sy;     // on the plain sheet
    };
    // Cell (col 1, row 1) starts at (96, 96); its tile at (66, 66) on the plain sheet.
    const FramePixel pixels[] = {
        {"tile top-left", 112, 112, 66, 66},
        {"tile bottom-right", 175, 175, 129, 129},
        {"frame corner top-left", 96, 96, 66, 66},
        {"frame corner bottom-right", 191, 191, 129, 129},
        {"left frame repeats left column", 100, 140, 66, 94},
        {"top frame repeats top row", 140, 100, 94, 66},
        {"right frame repeats right column", 185, 120, 129, 74},
    };
    for (const FramePixel& p : pixels) {
        EXPECT_EQ(PixelAt(sheet, kSheetWidth, p.x, p.y), source(p.sx, p.sy)) << p.where;
    }
    const std::array<std::uint8_t, 4> clear{0, 0, 0, 0};
    EXPECT_EQ(PixelAt(sheet, kSheetWidth, 120, 2 * 96 + 20), clear);
    EXPECT_EQ(PixelAt(sheet, kSheetWidth, 1900, 2100), clear);
}

TEST(PaddedSheet, RejectsTooFewBytesAndKeepsAnEmptySourceClear)
{
    EXPECT_THROW(BuildPaddedSheet(std::vector<std::uint8_t>(16), 1301, 1431, 1), std::invalid_argument);
    EXPECT_THROW(BuildPaddedSheet(std::vector<std::uint8_t>(16), -4, 1, 1), std::invalid_argument);
    EXPECT_THROW(BuildPaddedSheet({}, 0, 0, 1 << 30), std::length_error);
    const std::vector<std::uint8_t> empty = BuildPaddedSheet({}, 0, 0, 0);
    ASSERT_EQ(empty.size(), std::size_t{1920} * 2112 * 4);
    EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(DownsampleHalf, AveragesTwoByTwoBlocksWithRounding)
{
    const std::vector<std::uint8_t> one{9, 8, 7, 6};
    EXPECT_EQ(DownsampleHalf(one, 1, 1), one);

    // 3 x 3: only the top-left 2 x 2 block reaches the single output pixel;
    // channel 0 holds 1, 2, 2, 2, which averages to (7 + 2) div 4 = 2.
    std::vector<std::uint8_t> nine(36, 200);
    const int topLeft[] = {0, 1, 3, 4};
    const std::uint8_t firstChannel[] = {1, 2, 2, 2};
    for (int i = 0; i < 4; ++i) {
        nine[static_cast<std::size_t>(topLeft[i] * 4)] = firstChannel[i];
        nine[static_cast<std::size_t>(topLeft[i] * 4 + 1)] = 10;
    }
    EXPECT_EQ(DownsampleHalf(nine, 3, 3), (std::vector<std::uint8_t>{2, 10, 200, 200}));

    // 3 x 1: the height stays 1 and the row repeats itself.
    const std::vector<std::uint8_t> row{0, 0, 0, 0, 3, 3, 3, 3, 90, 90, 90, 90};
    EXPECT_EQ(DownsampleHalf(row, 3, 1), (std::vector<std::uint8_t>{2, 2, 2, 2}));
}

TEST(DownsampleHalf, RejectsPicturesItCannotRead)
{
    EXPECT_THROW(DownsampleHalf({}, 0, 0), std::invalid_argument);
    EXPECT_THROW(DownsampleHalf(std::vector<std::uint8_t>(12), 2, 2), std::invalid_argument);
}

} // namespace
