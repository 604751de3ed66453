#include "framework/content/ContentLoadException.h"
#include "framework/content/xnb/XnbBodyStream.h"
#include "framework/content/xnb/XnbContainerBody.h"

#include "framework/content/tests/ContentTestSupport.h"
#include "framework/content/tests/XnbFileBuilder.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Microsoft::Xna::Framework::Content::ContentLoadException;
using VRA::Internal::Xnb::DecodeXnbContainerBody;
using VRA::Internal::Xnb::DefaultXnbReadLimits;
using VRA::Internal::Xnb::XnbCompression;
using VraContentTest::XnbBodyBuilder;
using VraContentTest::XnbFile;

std::string RefusalOf(const std::vector<std::uint8_t>& file, bool validateTotalLength = true)
{
    return VraContentTest::MessageOf<ContentLoadException>(
        [&] { DecodeXnbContainerBody(file, "hero", DefaultXnbReadLimits(), validateTotalLength); });
}

TEST(XnbContainers, HeadersAreCheckedInFileOrder)
{
    const XnbBodyBuilder body = XnbBodyBuilder().Bytes({1, 2, 3, 4});
    struct Case {
        std::vector<std::uint8_t> file;
        std::string message;
    };
    std::vector<std::uint8_t> badMagic = XnbFile(body);
    badMagic[1] = 'M';
    std::vector<std::uint8_t> truncatedCompressed = XnbFile(XnbBodyBuilder().Bytes({0, 0, 0}), 'w', 5, 0x80);
    const std::vector<Case> cases = {
        {badMagic, "'hero' is not a valid XNB file (bad magic bytes)."},
        {XnbFile(body, 'Z'), "'hero' has an unrecognized XNB platform identifier 'Z'."},
        {XnbFile(body, 'y'), "'hero' has an unrecognized XNB platform identifier 'y'."},
        {XnbFile(body, 'w', 3), "'hero' has an invalid XNB version (3); only 4 and 5 are supported."},
        {XnbFile(body, 'w', 5, 0xC0), "'hero' has an unrecognized compression flag combination."},
        {XnbFile(body, 'w', 5, 0, 15), "'hero' declares a totalLength (15) inconsistent with its actual file size (14)."},
        {truncatedCompressed, "'hero' is truncated before its decompressed-size field."},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(RefusalOf(cases[index].file), cases[index].message) << "case " << index;
    }
}

TEST(XnbContainers, CompressedBodiesAreRefusedByName)
{
    const XnbBodyBuilder payload = XnbBodyBuilder().Int32(64).Bytes({1, 2, 3});
    EXPECT_EQ(RefusalOf(XnbFile(payload, 'w', 5, 0x80)), "'hero' is compressed with LZX, which this build cannot decompress.");
    EXPECT_EQ(RefusalOf(XnbFile(payload, 'w', 5, 0x40)), "'hero' is compressed with LZ4, which this build cannot decompress.");
}

TEST(XnbContainers, UncompressedBodyIsTheRestOfTheFileWhateverTheTotalLength)
{
    const XnbBodyBuilder body = XnbBodyBuilder().Bytes({7, 8, 9});
    for (const std::uint8_t flags : {0x00, 0x01, 0x3F}) {
        for (const std::int64_t totalLength : {-1, 5, 0}) {
            const std::vector<std::uint8_t> file = XnbFile(body, 'x', 4, flags, totalLength);
            const auto container = DecodeXnbContainerBody(file, "hero", DefaultXnbReadLimits(), true);
            EXPECT_EQ(container.header.compression, XnbCompression::None);
            EXPECT_EQ(container.header.version, 4);
            EXPECT_EQ(container.header.platform, 'x');
            EXPECT_EQ(std::vector<std::uint8_t>(container.Bytes().begin(), container.Bytes().end()),
                (std::vector<std::uint8_t>{7, 8, 9}));
            // Borrowed, not copied.
            EXPECT_EQ(container.Bytes().data(), file.data() + 10);
        }
    }
    // Without the check a total length past the end passes.
    EXPECT_NO_THROW(DecodeXnbContainerBody(XnbFile(body, 'w', 5, 0, 1000), "hero", DefaultXnbReadLimits(), false));
}

TEST(XnbContainers, FileSizeLimitIsCheckedFirst)
{
    VRA::Internal::Xnb::XnbReadLimits limits = DefaultXnbReadLimits();
    const std::vector<std::uint8_t> file = XnbFile(XnbBodyBuilder().Bytes({1, 2}));
    limits.maxFileBytes = static_cast<std::int32_t>(file.size());
    EXPECT_NO_THROW(DecodeXnbContainerBody(file, "hero", limits, true));
    std::vector<std::uint8_t> damaged = file;
    damaged[0] = 0;
    damaged.push_back(0);
    EXPECT_EQ(VraContentTest::MessageOf<ContentLoadException>([&] { DecodeXnbContainerBody(damaged, "hero", limits, true); }),
        "'hero' exceeds the maximum XNB file size (12 bytes).");
    limits.maxFileBytes = -1;
    EXPECT_EQ(VraContentTest::MessageOf<ContentLoadException>([&] { DecodeXnbContainerBody({}, "hero", limits, true); }),
        "'hero' exceeds the maximum XNB file size (-1 bytes).");
}

TEST(XnbContainers, ShortFilesFailWithTheEndOfStreamInside)
{
    const std::vector<std::uint8_t> whole = XnbFile(XnbBodyBuilder());
    std::vector<std::uint8_t> file(whole.begin(), whole.end() - 1);
    try {
        DecodeXnbContainerBody(file, "hero", DefaultXnbReadLimits(), true);
        ADD_FAILURE() << "a nine-byte file decoded";
    } catch (const ContentLoadException& e) {
        EXPECT_STREQ(e.what(), "Error loading \"hero\".");
        EXPECT_TRUE(VraContentTest::InnerIs<System::IO::EndOfStreamException>(e));
    }
    const auto empty = DecodeXnbContainerBody(whole, "hero", DefaultXnbReadLimits(), true);
    std::uint8_t byte = 0;
    EXPECT_EQ(empty.OpenBodyStream()->Read(&byte, 0, 1), 0);
}

TEST(XnbContainers, BodyStreamsAreIndependentCopies)
{
    std::vector<std::uint8_t> file = XnbFile(XnbBodyBuilder().Bytes({4, 5}));
    std::unique_ptr<System::IO::Stream> first;
    {
        const auto container = DecodeXnbContainerBody(file, "hero", DefaultXnbReadLimits(), true);
        first = container.OpenBodyStream();
        std::uint8_t byte = 0;
        auto second = container.OpenBodyStream();
        EXPECT_EQ(second->Read(&byte, 0, 1), 1);
        EXPECT_EQ(byte, 4);
    }
    file.assign(file.size(), 0);
    std::uint8_t bytes[2] = {};
    EXPECT_EQ(first->Read(bytes, 0, 2), 2);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[1], 5);
    EXPECT_FALSE(first->getCanWriteProperty());
}

TEST(XnbContainers, DeferredErrorReplacesEveryReadAtTheEnd)
{
    const std::vector<std::uint8_t> body = {1};
    VRA::Internal::Xnb::XnbBodyStream stream(
        body, std::make_exception_ptr(System::InvalidOperationException("Error decompressing content data.")));
    std::uint8_t byte = 0;
    EXPECT_EQ(stream.Read(&byte, 0, 0), 0);
    EXPECT_EQ(stream.Read(&byte, 0, 1), 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(VraContentTest::MessageOf<System::InvalidOperationException>([&] { stream.Read(&byte, 0, 1); }),
            "Error decompressing content data.");
    }
}

}  // namespace
