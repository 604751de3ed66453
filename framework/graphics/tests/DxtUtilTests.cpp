#include "framework/graphics/DxtUtil.h"
#include "framework/graphics/tests/CodecTestSupport.h"

#include <stdexcept>

namespace {

using namespace VRA::Internal::Graphics;
using VraTest::CodecBytes;
using VraTest::ThrowsWithText;
constexpr auto kDefault = DxtEndpointExpansion::Default;
constexpr auto kExact = DxtEndpointExpansion::Exact;

CodecBytes ColourBlock(std::uint16_t colour0, std::uint16_t colour1, std::uint32_t indices)
{
    return {static_cast<std::uint8_t>(colour0), static_cast<std::uint8_t>(colour0 >> 8),
            static_cast<std::uint8_t>(colour1), static_cast<std::uint8_t>(colour1 >> 8),
            static_cast<std::uint8_t>(indices), static_cast<std::uint8_t>(indices >> 8),
            static_cast<std::uint8_t>(indices >> 16), static_cast<std::uint8_t>(indices >> 24)};
}

// Texel i uses palette index i mod 4: the first row shows the whole palette.
constexpr std::uint32_t kEachIndexPerRow = 0xE4E4E4E4;

CodecBytes WithAlphaPrefix(const CodecBytes& alpha, const CodecBytes& colour)
{
    CodecBytes block = alpha;
    block.insert(block.end(), colour.begin(), colour.end());
    return block;
}

CodecBytes Texel(const CodecBytes& rgba, int index)
{
    return CodecBytes(rgba.begin() + index * 4, rgba.begin() + index * 4 + 4);
}

struct WideningCase {
    std::uint16_t value;
    DxtEndpointExpansion mode;
    int red;
    int green;
    int blue;
};

TEST(DxtUtilTest, EndpointWidening)
{
    const WideningCase cases[] = {
        {0x0800, kDefault, 8, 0, 0},       {0x0800, kExact, 9, 0, 0},         {0xA000, kDefault, 164, 0, 0},
        {0xA000, kExact, 165, 0, 0},       {0xFFFF, kDefault, 255, 255, 255}, {0xFFFF, kExact, 255, 255, 255},
        {0x0000, kDefault, 0, 0, 0},       {0x0000, kExact, 0, 0, 0},         {0xC800, kDefault, 205, 0, 0},
        {0xE800, kDefault, 238, 0, 0},     {53 << 5, kDefault, 0, 214, 0},
        // Any value but Exact widens as Default.
        {0x0800, static_cast<DxtEndpointExpansion>(7), 8, 0, 0},
    };
    for (const auto& c : cases) {
        std::uint8_t r = 1;
        std::uint8_t g = 1;
        std::uint8_t b = 1;
        DxtUtil::ConvertRgb565ToRgb888(c.value, r, g, b, c.mode);
        EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{c.red, c.green, c.blue})) << std::hex << c.value;
    }
}

TEST(DxtUtilTest, Dxt1PaletteFollowsTheOrderOfTheEndpoints)
{
    const CodecBytes four = DxtUtil::DecompressDxt1(ColourBlock(0xF800, 0x001F, kEachIndexPerRow).data(), 8, 4, 4,
                                                    kDefault);
    EXPECT_EQ(Texel(four, 0), (CodecBytes{255, 0, 0, 255}));
    EXPECT_EQ(Texel(four, 1), (CodecBytes{0, 0, 255, 255}));
    EXPECT_EQ(Texel(four, 2), (CodecBytes{170, 0, 85, 255}));
    EXPECT_EQ(Texel(four, 3), (CodecBytes{85, 0, 170, 255}));

    const CodecBytes three = DxtUtil::DecompressDxt1(ColourBlock(0x001F, 0xF800, kEachIndexPerRow).data(), 8, 4, 4,
                                                     kDefault);
    EXPECT_EQ(Texel(three, 2), (CodecBytes{127, 0, 127, 255}));
    EXPECT_EQ(Texel(three, 3), (CodecBytes{0, 0, 0, 0}));
}

TEST(DxtUtilTest, Dxt3AndDxt5AlwaysUseFourColoursInDefaultMode)
{
    const CodecBytes colour = ColourBlock(0x001F, 0xF800, kEachIndexPerRow);
    const CodecBytes dxt3 = DxtUtil::DecompressDxt3(WithAlphaPrefix(CodecBytes(8, 0xFF), colour).data(), 16, 4, 4,
                                                    kDefault);
    const CodecBytes dxt5 = DxtUtil::DecompressDxt5(
        WithAlphaPrefix({255, 0, 0, 0, 0, 0, 0, 0}, colour).data(), 16, 4, 4, kDefault);
    for (const CodecBytes& rgba : {dxt3, dxt5}) {
        EXPECT_EQ(Texel(rgba, 2), (CodecBytes{85, 0, 170, 255}));
        EXPECT_EQ(Texel(rgba, 3), (CodecBytes{170, 0, 85, 255}));
    }
}

TEST(DxtUtilTest, Dxt3ExplicitAlphaTakesLowNibbleFirst)
{
    CodecBytes alpha(8, 0);
    alpha[0] = 0x1F;  // texel 0: 0xF, texel 1: 0x1
    alpha[7] = 0xA0;  // texel 15: 0xA
    const CodecBytes rgba =
        DxtUtil::DecompressDxt3(WithAlphaPrefix(alpha, ColourBlock(0, 0, 0)).data(), 16, 4, 4, kDefault);
    EXPECT_EQ(rgba[3], 255);
    EXPECT_EQ(rgba[7], 17);
    EXPECT_EQ(rgba[15 * 4 + 3], 170);
    EXPECT_EQ(rgba[14 * 4 + 3], 0);
}

// Alpha indices 0..7 on texels 0..7 of the block.
CodecBytes Dxt5AlphaRamp(std::uint8_t alpha0, std::uint8_t alpha1)
{
    std::uint64_t bits = 0;
    for (std::uint64_t i = 0; i < 8; ++i) {
        bits |= i << (3 * i);
    }
    CodecBytes alpha = {alpha0, alpha1};
    for (int k = 0; k < 6; ++k) {
        alpha.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
    }
    return WithAlphaPrefix(alpha, ColourBlock(0xFFFF, 0, 0));
}

TEST(DxtUtilTest, Dxt5AlphaInterpolation)
{
    const struct {
        std::uint8_t alpha0;
        std::uint8_t alpha1;
        std::vector<int> expected;
    } cases[] = {
        {255, 0, {255, 0, 218, 182, 145, 109, 72, 36}},
        {0, 255, {0, 255, 51, 102, 153, 204, 0, 255}},
    };
    for (const auto& c : cases) {
        const CodecBytes rgba = DxtUtil::DecompressDxt5(Dxt5AlphaRamp(c.alpha0, c.alpha1).data(), 16, 4, 4, kDefault);
        std::vector<int> alphas;
        for (int i = 0; i < 8; ++i) {
            alphas.push_back(rgba[static_cast<std::size_t>(i * 4 + 3)]);
        }
        EXPECT_EQ(alphas, c.expected);
    }
}

TEST(DxtUtilTest, PartialImageDropsTexelsOutsideIt)
{
    CodecBytes data = ColourBlock(0xF800, 0xF800, 0);  // red
    const CodecBytes blue = ColourBlock(0x001F, 0x001F, 0);
    data.insert(data.end(), blue.begin(), blue.end());
    const CodecBytes rgba = DxtUtil::DecompressDxt1(data.data(), 16, 5, 3, kDefault);
    ASSERT_EQ(rgba.size(), 60u);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(Texel(rgba, y * 5 + 3), (CodecBytes{255, 0, 0, 255}));
        EXPECT_EQ(Texel(rgba, y * 5 + 4), (CodecBytes{0, 0, 255, 255}));
    }
}

TEST(DxtUtilTest, ShortDataIsRefusedWithTheNeededSize)
{
    const CodecBytes data(64, 0);
    EXPECT_TRUE(ThrowsWithText<std::out_of_range>(
        [&] { DxtUtil::DecompressDxt1(data.data(), 7, 4, 4, kDefault); },
        "DxtUtil::DecompressDxt1: dataSize (7) is smaller than the 8 bytes 4x4 requires."));
    EXPECT_TRUE(ThrowsWithText<std::out_of_range>(
        [&] { DxtUtil::DecompressDxt3(data.data(), 31, 5, 4, kDefault); },
        "DxtUtil::DecompressDxt3: dataSize (31) is smaller than the 32 bytes 5x4 requires."));
    EXPECT_TRUE(ThrowsWithText<std::out_of_range>(
        [&] { DxtUtil::DecompressDxt5(data.data(), 63, 8, 8, kExact); },
        "DxtUtil::DecompressDxt5: dataSize (63) is smaller than the 64 bytes 8x8 requires."));
    // A missing buffer holds nothing whatever size it claims.
    EXPECT_TRUE(ThrowsWithText<std::out_of_range>(
        [] { DxtUtil::DecompressDxt1(nullptr, 8, 4, 4, kDefault); },
        "DxtUtil::DecompressDxt1: dataSize (0) is smaller than the 8 bytes 4x4 requires."));
    // Bytes beyond the needed size are ignored.
    EXPECT_EQ(DxtUtil::DecompressDxt1(data.data(), 64, 4, 4, kDefault).size(), 64u);
}

TEST(DxtUtilTest, OutputSizeLimitsAndEmptySizes)
{
    const CodecBytes data(8, 0);
    // 23171 x 23171 x 4 is above 2^31 - 1: refused before the blocks are even counted as present.
    EXPECT_TRUE(ThrowsWithText<std::out_of_range>(
        [&] { DxtUtil::DecompressDxt1(data.data(), 8, 23171, 23171, kDefault); }, "DxtUtil::DecompressDxt1: ",
        false));
    EXPECT_TRUE(ThrowsWithText<std::length_error>(
        [&] { DxtUtil::DecompressDxt1(data.data(), ~std::uint64_t{0}, 23171, 23171, kDefault); },
        "cannot create std::vector larger than max_size()"));
    for (const auto& size : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-4, -4}, std::pair{-1, 7}}) {
        EXPECT_TRUE(DxtUtil::DecompressDxt1(nullptr, 0, size.first, size.second, kDefault).empty());
    }
}

TEST(DxtUtilTest, BlockFunctionsAdvanceTheOffsetAndPlaceTheBlock)
{
    CodecBytes data = CodecBytes(8, 0xAA);
    const CodecBytes green = ColourBlock(0x07E0, 0x07E0, 0);
    data.insert(data.end(), green.begin(), green.end());
    CodecBytes image(8 * 4 * 4, 0);
    std::uint64_t offset = 8;
    DxtUtil::DecompressDxt1Block(data.data(), offset, 1, 0, 8, 4, image.data(), kDefault);
    EXPECT_EQ(offset, 16u);
    EXPECT_EQ(Texel(image, 3), (CodecBytes{0, 0, 0, 0}));
    EXPECT_EQ(Texel(image, 4), (CodecBytes{0, 255, 0, 255}));
    EXPECT_EQ(Texel(image, 3 * 8 + 7), (CodecBytes{0, 255, 0, 255}));

    CodecBytes wide(16 * 2, 0);
    std::uint64_t wideOffset = 0;
    DxtUtil::DecompressDxt5Block(wide.data(), wideOffset, 0, 0, 2, 1, image.data(), kExact);
    DxtUtil::DecompressDxt3Block(wide.data(), wideOffset, 0, 0, 2, 1, image.data(), kDefault);
    EXPECT_EQ(wideOffset, 32u);
}

TEST(DxtUtilTest, ExactModeDithersTheExactValue)
{
    // Only endpoint 0 = 0x0800, red 8.2258: 9 where the threshold is 0 to 3.
    const CodecBytes rgba = DxtUtil::DecompressDxt1(ColourBlock(0x0800, 0x0000, 0).data(), 8, 4, 4, kExact);
    const int expected[16] = {9, 8, 9, 8, 8, 8, 8, 8, 9, 8, 9, 8, 8, 8, 8, 8};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(rgba[static_cast<std::size_t>(i * 4)], expected[i]) << i;
        EXPECT_EQ(rgba[static_cast<std::size_t>(i * 4 + 3)], 255);
    }
}

TEST(DxtUtilTest, ExactModeUsesThreeColoursWhenColourOneIsNotSmallerEvenInDxt3)
{
    const CodecBytes colour = ColourBlock(0x0000, 0xFFFF, 0xFFFFFFFF);  // every texel index 3
    const CodecBytes dxt1 = DxtUtil::DecompressDxt1(colour.data(), 8, 4, 4, kExact);
    EXPECT_EQ(Texel(dxt1, 0), (CodecBytes{0, 0, 0, 0}));
    const CodecBytes dxt3 = DxtUtil::DecompressDxt3(WithAlphaPrefix(CodecBytes(8, 0x77), colour).data(), 16, 4, 4,
                                                    kExact);
    EXPECT_EQ(Texel(dxt3, 0), (CodecBytes{0, 0, 0, 119}));
}

TEST(DxtUtilTest, ExactModeRefitsEveryBlockOfAPartialImage)
{
    // Endpoints 0x0800 and 0x0000, texels alternate between them: refitting
    // keeps both, so the values equal those of a whole image...
    const CodecBytes block = ColourBlock(0x0800, 0x0000, 0x44444444);
    CodecBytes four(block);
    for (int i = 0; i < 3; ++i) {
        four.insert(four.end(), block.begin(), block.end());
    }
    const CodecBytes whole = DxtUtil::DecompressDxt1(block.data(), 8, 4, 4, kExact);
    const CodecBytes partial = DxtUtil::DecompressDxt1(four.data(), 32, 5, 5, kExact);
    EXPECT_EQ(Texel(partial, 0), Texel(whole, 0));
    EXPECT_EQ(Texel(partial, 2), Texel(whole, 2));
    EXPECT_EQ(partial[0], 9);

    // ...while an interpolated colour alone refits to its own endpoints.
    const CodecBytes thirds = ColourBlock(0xF800, 0x0000, 0xAAAAAAAA);  // every texel index 2: red 170
    CodecBytes fourThirds(thirds);
    for (int i = 0; i < 3; ++i) {
        fourThirds.insert(fourThirds.end(), thirds.begin(), thirds.end());
    }
    const CodecBytes wholeThirds = DxtUtil::DecompressDxt1(thirds.data(), 8, 4, 4, kExact);
    const CodecBytes partialThirds = DxtUtil::DecompressDxt1(fourThirds.data(), 32, 5, 5, kExact);
    EXPECT_EQ(wholeThirds[0], 170);
    // 170 quantizes to 5-bit 21 (20.67), whose exact value is 172.74.
    EXPECT_EQ(partialThirds[0], 173);
    EXPECT_EQ(partialThirds[(1 * 5 + 0) * 4], 172);
}

TEST(DxtUtilTest, ExactDxt5AlphaIsDitheredLikeTheColour)
{
    const CodecBytes rgba = DxtUtil::DecompressDxt5(Dxt5AlphaRamp(255, 0).data(), 16, 4, 4, kExact);
    // Index 2 at texel 2 (threshold 2): 1530 / 7 = 218 rest 4; 128 >= 35 gives 219.
    EXPECT_EQ(rgba[2 * 4 + 3], 219);
    // Index 4 at texel 4 (row 1, threshold 6): 1020 / 7 = 145 rest 5; 160 >= 91 gives 146.
    EXPECT_EQ(rgba[4 * 4 + 3], 146);
    // Index 5 at texel 5 (threshold 14): 765 / 7 = 109 rest 2; 64 < 203 keeps 109.
    EXPECT_EQ(rgba[5 * 4 + 3], 109);
    EXPECT_EQ(rgba[0 * 4 + 3], 255);
    EXPECT_EQ(rgba[1 * 4 + 3], 0);
}

}  // namespace
