#include "framework/graphics/SurfaceFormatDecoder.h"
#include "framework/graphics/tests/CodecTestSupport.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

using namespace VRA::Internal::Graphics;
using VraTest::CodecBytes;
using VraTest::ThrowsWithText;

struct DecodedTexel {
    std::vector<std::uint8_t> rgba;
    std::vector<float> channels;
};

DecodedTexel DecodeOne(int format, const CodecBytes& texel, MissingColorChannels missing = MissingColorChannels::Zero)
{
    DecodedTexel out;
    SurfaceFormatDecoder::DecodePixels(format, texel.data(), texel.size(), static_cast<int>(texel.size()), 1, 1,
                                       out.rgba, out.channels, missing);
    return out;
}

CodecBytes FloatBytes(float value)
{
    CodecBytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

struct TexelCase {
    const char* name;
    int format;
    CodecBytes texel;
    std::vector<int> rgba;
};

TEST(SurfaceFormatDecoderTest, TexelsOfEachFormat)
{
    const TexelCase cases[] = {
        {"Color", 0, {1, 2, 3, 4}, {1, 2, 3, 4}},
        // 20 / 31 x 255 = 164.52 rounds to 165, where DXT widening gives 164.
        {"Bgr565 red 20", 1, {0x00, 0xA0}, {165, 0, 0, 255}},
        {"Bgra5551 no alpha", 2, {0xFF, 0x7F}, {255, 255, 255, 0}},
        {"Bgra5551 alpha only", 2, {0x00, 0x80}, {0, 0, 0, 255}},
        {"Bgra4444", 3, {0x21, 0xF3}, {51, 34, 17, 255}},
        {"NormalizedByte2", 7, {0x80, 0x81}, {0, 0, 0, 255}},
        {"NormalizedByte4", 8, {127, 0, 0x80, 127}, {255, 0, 0, 255}},
        {"Rgba1010102", 9, {0xFF, 0x03, 0x00, 0xC0}, {255, 0, 0, 255}},
        {"Rg32", 10, {0xFF, 0xFF, 0x00, 0x80}, {255, 128, 0, 255}},
        {"Rgba64", 11, {0, 0, 0xFF, 0xFF, 0, 0x80, 0xFF, 0xFF}, {0, 255, 128, 255}},
        {"Alpha8", 12, {0x80}, {0, 0, 0, 128}},
        // 127.5 rounds to the even 128.
        {"Single half", 13, FloatBytes(0.5f), {128, 0, 0, 255}},
        {"Single large", 13, FloatBytes(2.0f), {255, 0, 0, 255}},
        {"Single negative", 13, FloatBytes(-1.0f), {0, 0, 0, 255}},
        {"Single NaN", 13, FloatBytes(std::numeric_limits<float>::quiet_NaN()), {0, 0, 0, 255}},
        {"HalfSingle infinity pattern", 16, {0x00, 0x7C}, {255, 0, 0, 255}},
        {"HalfVector4", 18, {0x00, 0x3C, 0x00, 0x38, 0x00, 0x00, 0x00, 0x3C}, {255, 128, 0, 255}},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> rgba = DecodeOne(c.format, c.texel).rgba;
        EXPECT_EQ(std::vector<int>(rgba.begin(), rgba.end()), c.rgba) << c.name;
    }
}

TEST(SurfaceFormatDecoderTest, FloatChannelsKeepTheExactValues)
{
    EXPECT_EQ(DecodeOne(7, {0x80, 0x81}).channels, (std::vector<float>{-1.0f, -1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(DecodeOne(13, FloatBytes(0.5f)).channels[0], 0.5f);
    EXPECT_EQ(DecodeOne(16, {0x00, 0x7C}).channels[0], 65536.0f);
    EXPECT_EQ(DecodeOne(16, {0xFF, 0x7F}).channels[0], 131008.0f);
    EXPECT_EQ(DecodeOne(16, {0x01, 0x00}).channels[0], std::ldexp(1.0f, -24));
    const float negativeZero = DecodeOne(16, {0x00, 0x80}).channels[0];
    EXPECT_EQ(negativeZero, 0.0f);
    EXPECT_TRUE(std::signbit(negativeZero));
    EXPECT_EQ(DecodeOne(1, {0x00, 0xA0}).channels[0], 20.0f / 31.0f);
}

TEST(SurfaceFormatDecoderTest, MissingChannelsFillColourButNeverAlpha)
{
    EXPECT_EQ(DecodeOne(7, {0, 0}, MissingColorChannels::One).rgba[2], 255);
    EXPECT_EQ(DecodeOne(7, {0, 0}, MissingColorChannels::Zero).rgba[2], 0);
    EXPECT_EQ(DecodeOne(13, FloatBytes(0.0f), MissingColorChannels::One).rgba, (CodecBytes{0, 255, 255, 255}));
    EXPECT_EQ(DecodeOne(12, {0x80}, MissingColorChannels::One).rgba, (CodecBytes{0, 0, 0, 128}));
}

TEST(SurfaceFormatDecoderTest, RowPitchSkipsPaddingAndMustHoldARow)
{
    CodecBytes data(32, 0);
    for (int y = 0; y < 2; ++y) {
        for (int i = 0; i < 12; ++i) {
            data[static_cast<std::size_t>(y * 16 + i)] = static_cast<std::uint8_t>(y * 100 + i);
        }
        std::memset(data.data() + y * 16 + 12, 0xEE, 4);
    }
    std::vector<std::uint8_t> rgba;
    std::vector<float> channels;
    SurfaceFormatDecoder::DecodePixels(0, data.data(), data.size(), 16, 3, 2, rgba, channels,
                                       MissingColorChannels::Zero);
    ASSERT_EQ(rgba.size(), 24u);
    EXPECT_EQ(rgba[11], 11);
    EXPECT_EQ(rgba[12], 100);
    EXPECT_EQ(channels.size(), 24u);

    for (const int pitch : {11, -16}) {
        EXPECT_TRUE(ThrowsWithText<std::invalid_argument>(
            [&] {
                SurfaceFormatDecoder::DecodePixels(0, data.data(), data.size(), pitch, 3, 2, rgba, channels,
                                                   MissingColorChannels::Zero);
            },
            "SurfaceFormatDecoder: source row pitch is invalid"));
    }
    // Rows beyond the data.
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>(
        [&] {
            SurfaceFormatDecoder::DecodePixels(0, data.data(), 24, 16, 3, 2, rgba, channels,
                                               MissingColorChannels::Zero);
        },
        "SurfaceFormatDecoder: source row pitch is invalid"));
}

TEST(SurfaceFormatDecoderTest, StorageAndFormatFailures)
{
    std::vector<std::uint8_t> rgba;
    std::vector<float> channels;
    const CodecBytes data(64, 0);
    const auto decode = [&](int format, const std::uint8_t* bytes, std::uint64_t size, int width, int height) {
        return [&, format, bytes, size, width, height] {
            SurfaceFormatDecoder::DecodePixels(format, bytes, size, width * 4, width, height, rgba, channels,
                                               MissingColorChannels::Zero);
        };
    };
    const std::string incomplete = "SurfaceFormatDecoder: source storage is incomplete";
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>(decode(0, data.data(), 15, 2, 2), incomplete));
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>(decode(0, nullptr, 64, 2, 2), incomplete));
    EXPECT_TRUE(ThrowsWithText<std::invalid_argument>(decode(4, data.data(), 31, 5, 5), incomplete));
    EXPECT_TRUE(ThrowsWithText<std::runtime_error>(decode(20, data.data(), 64, 1, 1),
                                                   "SurfaceFormatDecoder: unsupported classic SurfaceFormat"));
    EXPECT_THROW(decode(27, data.data(), 64, 1, 1)(), System::ArgumentOutOfRangeException);
}

TEST(SurfaceFormatDecoderTest, EmptyAndNegativeSizesGiveEmptyOutputs)
{
    const CodecBytes data(16, 0);
    for (const auto& size : {std::pair{0, 0}, std::pair{-2, 3}, std::pair{-2, -3}, std::pair{4, -1}}) {
        std::vector<std::uint8_t> rgba(8, 1);
        std::vector<float> channels(8, 1.0f);
        SurfaceFormatDecoder::DecodePixels(20, data.data(), data.size(), 0, size.first, size.second, rgba, channels,
                                           MissingColorChannels::Zero);
        EXPECT_TRUE(rgba.empty());
        EXPECT_TRUE(channels.empty());
        EXPECT_EQ(SurfaceFormatDecoder::RawByteCount(0, size.first, size.second), 0u);
    }
}

TEST(SurfaceFormatDecoderTest, DxtLevelsIgnoreThePitchAndGiveBytesOverTwoFiftyFive)
{
    const CodecBytes block = {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0};  // red endpoint on every texel
    std::vector<std::uint8_t> rgba;
    std::vector<float> channels;
    SurfaceFormatDecoder::DecodePixels(4, block.data(), block.size(), 0, 2, 2, rgba, channels,
                                       MissingColorChannels::Zero);
    EXPECT_EQ(rgba, (CodecBytes{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255}));
    EXPECT_EQ(channels[0], 1.0f);
    EXPECT_EQ(channels[1], 0.0f);
}

TEST(SurfaceFormatDecoderTest, SizesOfLevels)
{
    EXPECT_TRUE(SurfaceFormatDecoder::IsDxt(5));
    EXPECT_FALSE(SurfaceFormatDecoder::IsDxt(22));
    EXPECT_EQ(SurfaceFormatDecoder::BytesPerTexel(15), 16);
    EXPECT_EQ(SurfaceFormatDecoder::RawByteCount(4, 5, 5), 32u);
    EXPECT_EQ(SurfaceFormatDecoder::RawByteCount(6, 5, 5), 64u);
    EXPECT_EQ(SurfaceFormatDecoder::RawByteCount(15, 3, 2), 96u);
}

}  // namespace
