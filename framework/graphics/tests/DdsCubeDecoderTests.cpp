#include "framework/graphics/DdsCubeDecoder.h"
#include "framework/graphics/tests/CodecTestSupport.h"
#include "runtime/FormatException.h"
#include "runtime/NotSupportedException.h"

#include <cstring>

namespace {

using namespace VRA::Internal::Graphics;
using VraTest::CodecBytes;

constexpr std::uint64_t kCubeBudget = std::uint64_t{1} << 31;
constexpr const char* kCubeContext = "TextureCube::DDSFromStreamEXT";

struct CubeHeader {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint32_t flags = 0x1007;
    std::uint32_t mipCount = 0;
    std::uint32_t pixelFormatSize = 32;
    std::uint32_t pixelFormatFlags = 0x4;
    const char* fourCc = "DXT1";
    std::uint32_t bitCount = 0;
    std::uint32_t masks[4] = {0, 0, 0, 0};
    std::uint32_t caps = 0x1000;
    std::uint32_t caps2 = 0xFE00;
    std::uint32_t headerSize = 124;
};

void PutDds(CodecBytes& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

CodecBytes DdsHeader(const CubeHeader& h)
{
    CodecBytes bytes(128, 0);
    std::memcpy(bytes.data(), "DDS ", 4);
    PutDds(bytes, 4, h.headerSize);
    PutDds(bytes, 8, h.flags);
    PutDds(bytes, 12, h.height);
    PutDds(bytes, 16, h.width);
    PutDds(bytes, 28, h.mipCount);
    PutDds(bytes, 76, h.pixelFormatSize);
    PutDds(bytes, 80, h.pixelFormatFlags);
    std::memcpy(bytes.data() + 84, h.fourCc, 4);
    PutDds(bytes, 88, h.bitCount);
    for (int i = 0; i < 4; ++i) {
        PutDds(bytes, 92 + 4 * static_cast<std::size_t>(i), h.masks[i]);
    }
    PutDds(bytes, 108, h.caps);
    PutDds(bytes, 112, h.caps2);
    return bytes;
}

CubeHeader RgbHeader(std::uint32_t width, bool bgr)
{
    CubeHeader h;
    h.width = h.height = width;
    h.pixelFormatFlags = 0x40;
    h.fourCc = "\0\0\0\0";
    h.bitCount = 24;
    h.masks[0] = bgr ? 0x00FF0000 : 0x000000FF;
    h.masks[1] = 0x0000FF00;
    h.masks[2] = bgr ? 0x000000FF : 0x00FF0000;
    return h;
}

DecodedDdsCube DecodeCube(const CodecBytes& bytes)
{
    return DecodeDdsCube(bytes.data(), bytes.size(), kCubeContext, kCubeBudget);
}

template <class TException>
::testing::AssertionResult RefusesCube(const CodecBytes& bytes, const std::string& text)
{
    try {
        DecodeCube(bytes);
    } catch (const TException& error) {
        if (error.getMessageProperty() == text) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "message was \"" << error.getMessageProperty() << "\"";
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << "another exception: " << other.what();
    }
    return ::testing::AssertionFailure() << "nothing thrown";
}

std::string CubePrefixed(const std::string& text)
{
    return std::string(kCubeContext) + ": " + text;
}

TEST(DdsCubeDecoderTest, OneTexelDxt1CubeNeedsEightBytesAFace)
{
    CodecBytes file = DdsHeader(CubeHeader{});
    EXPECT_TRUE(RefusesCube<System::FormatException>(file, CubePrefixed("truncated DDS stream")));
    for (int face = 0; face < 6; ++face) {
        const CodecBytes block = {0x00, 0xF8, 0, 0, 0, 0, 0, 0};
        file.insert(file.end(), block.begin(), block.end());
        file[file.size() - 7] = static_cast<std::uint8_t>(0xF8 - face);  // a different red per face
    }
    const DecodedDdsCube cube = DecodeCube(file);
    EXPECT_EQ(cube.size, 1);
    EXPECT_EQ(cube.levelCount, 1);
    for (int face = 0; face < 6; ++face) {
        ASSERT_EQ(cube.faces[static_cast<std::size_t>(face)].size(), 1u);
        EXPECT_EQ(cube.faces[static_cast<std::size_t>(face)][0].size(), 4u);
    }
    EXPECT_EQ(cube.faces[0][0], (CodecBytes{255, 0, 0, 255}));
    EXPECT_NE(cube.faces[5][0], cube.faces[0][0]);
}

TEST(DdsCubeDecoderTest, Bgr888AndRgb888TexelOrder)
{
    for (const bool bgr : {true, false}) {
        CodecBytes file = DdsHeader(RgbHeader(1, bgr));
        for (int face = 0; face < 6; ++face) {
            file.insert(file.end(), {10, 20, 30});
        }
        const DecodedDdsCube cube = DecodeCube(file);
        EXPECT_EQ(cube.faces[3][0], bgr ? (CodecBytes{30, 20, 10, 255}) : (CodecBytes{10, 20, 30, 255}));
    }
}

TEST(DdsCubeDecoderTest, MipChainsFollowTheCapsAndTheCount)
{
    CubeHeader h;
    h.width = h.height = 16;
    h.caps = 0x401000;
    h.mipCount = 0;
    CodecBytes oneLevel = DdsHeader(h);
    oneLevel.resize(128 + 6 * 16 * 8);
    EXPECT_EQ(DecodeCube(oneLevel).levelCount, 1);

    h.mipCount = 6;
    EXPECT_TRUE(RefusesCube<System::FormatException>(
        DdsHeader(h), CubePrefixed("declares 6 mip levels, but a 16-texel face has at most 5")));

    h.mipCount = 5;  // 16, 8, 4, 2, 1: 16 + 4 + 1 + 1 + 1 blocks a face
    CodecBytes chain = DdsHeader(h);
    chain.resize(128 + 6 * 23 * 8);
    const DecodedDdsCube cube = DecodeCube(chain);
    EXPECT_EQ(cube.levelCount, 5);
    EXPECT_EQ(cube.faces[5][4].size(), 4u);
    EXPECT_EQ(cube.faces[5][1].size(), 8u * 8 * 4);

    h.caps = 0x1000;  // without the mipmap bit the count is not read
    h.mipCount = 9;
    CodecBytes ignored = DdsHeader(h);
    ignored.resize(128 + 6 * 16 * 8);
    EXPECT_EQ(DecodeCube(ignored).levelCount, 1);
}

TEST(DdsCubeDecoderTest, Dxt5FaceOfFiveTexels)
{
    CubeHeader h;
    h.width = h.height = 5;
    h.fourCc = "DXT5";
    h.caps = 0x401000;
    h.mipCount = 2;
    CodecBytes file = DdsHeader(h);
    file.resize(128 + 6 * (64 + 16));
    const DecodedDdsCube cube = DecodeCube(file);
    EXPECT_EQ(cube.faces[0][0].size(), 5u * 5 * 4);
    EXPECT_EQ(cube.faces[0][1].size(), 2u * 2 * 4);
}

TEST(DdsCubeDecoderTest, BudgetIsCheckedBeforeAnythingIsAllocated)
{
    CubeHeader h = RgbHeader(16384, false);
    h.caps = 0x401000;
    h.mipCount = 15;
    EXPECT_TRUE(RefusesCube<System::FormatException>(
        DdsHeader(h), CubePrefixed("cube map decodes to 8589934584 bytes of RGBA across six faces and 15 mip level(s), "
                               "above the 2147483648-byte decoded-output budget. Refused before allocating "
                               "anything.")));
    // 8192 with one level fits the budget; only the data is missing.
    EXPECT_TRUE(RefusesCube<System::FormatException>(DdsHeader(RgbHeader(8192, false)), CubePrefixed("truncated DDS stream")));
}

struct HeaderFault {
    const char* name;
    std::function<void(CubeHeader&)> change;
    bool formatException;
    std::string text;
};

TEST(DdsCubeDecoderTest, HeaderChecksInOrder)
{
    const std::string unsupported =
        "unsupported DDS pixel format (supported cube formats are DXT1/DXT3/DXT5 and RGB888/BGR888)";
    const HeaderFault faults[] = {
        {"header size", [](CubeHeader& h) { h.headerSize = 128; }, false, CubePrefixed("invalid DDS header")},
        {"flags", [](CubeHeader& h) { h.flags = 0x1003; }, false, CubePrefixed("invalid DDS flags")},
        {"pixel format size", [](CubeHeader& h) { h.pixelFormatSize = 24; }, false,
         CubePrefixed("bogus DDS pixel format size")},
        {"caps", [](CubeHeader& h) { h.caps = 0; }, false, CubePrefixed("not a texture")},
        {"caps2 without cube bit", [](CubeHeader& h) { h.caps2 = 0xFC00; }, false, CubePrefixed("invalid DDS caps2")},
        {"plain 2D", [](CubeHeader& h) { h.caps2 = 0; }, true, "This file does not contain cube data!"},
        {"volume bit", [](CubeHeader& h) { h.caps2 = 0x20FE00; }, false, CubePrefixed("invalid DDS caps2")},
        {"five faces", [](CubeHeader& h) { h.caps2 = 0x7E00; }, true,
         CubePrefixed("cube map does not declare all six faces; VRA decodes complete cube maps only")},
        {"FourCC", [](CubeHeader& h) { h.fourCc = "DX10"; }, false, CubePrefixed(unsupported)},
        {"32-bit RGB",
         [](CubeHeader& h) {
             h = RgbHeader(1, false);
             h.bitCount = 32;
         },
         false, CubePrefixed(unsupported)},
        {"alpha mask",
         [](CubeHeader& h) {
             h = RgbHeader(1, false);
             h.masks[3] = 0xFF000000;
         },
         false, CubePrefixed(unsupported)},
        {"neither FourCC nor RGB", [](CubeHeader& h) { h.pixelFormatFlags = 0; }, false, CubePrefixed(unsupported)},
        {"masks",
         [](CubeHeader& h) {
             h = RgbHeader(1, false);
             h.masks[2] = 0x000000FF;
         },
         false, CubePrefixed("unsupported 24-bit DDS channel masks (only byte-aligned RGB888 and BGR888 are supported)")},
        {"not square", [](CubeHeader& h) { h.height = 2; }, true, CubePrefixed("cube map faces must be square")},
        {"zero", [](CubeHeader& h) { h.width = h.height = 0; }, true,
         CubePrefixed("cube map faces must have a positive size")},
        {"too large", [](CubeHeader& h) { h.width = h.height = 16385; }, true,
         CubePrefixed("cube map face is 16385 texels; the largest this decoder can represent is 16384")},
    };
    for (const auto& fault : faults) {
        CubeHeader h;
        fault.change(h);
        CodecBytes file = DdsHeader(h);
        file.resize(128 + 6 * 8);
        if (fault.formatException) {
            EXPECT_TRUE(RefusesCube<System::FormatException>(file, fault.text)) << fault.name;
        } else {
            EXPECT_TRUE(RefusesCube<System::NotSupportedException>(file, fault.text)) << fault.name;
        }
    }
}

TEST(DdsCubeDecoderTest, NotADdsStream)
{
    CodecBytes file = DdsHeader(CubeHeader{});
    file.resize(128 + 48);
    const std::string text = CubePrefixed("not a DDS stream");
    CodecBytes wrongMagic = file;
    wrongMagic[3] = 'X';
    EXPECT_TRUE(RefusesCube<System::NotSupportedException>(wrongMagic, text));
    EXPECT_TRUE(RefusesCube<System::NotSupportedException>(CodecBytes(file.begin(), file.begin() + 127), text));
    EXPECT_THROW(DecodeDdsCube(nullptr, 1000, kCubeContext, kCubeBudget), System::NotSupportedException);
}

}  // namespace
