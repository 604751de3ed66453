#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/BinaryReader.h"
#include "runtime/EndOfStreamException.h"
#include "runtime/FormatException.h"
#include "runtime/IOException.h"
#include "runtime/MemoryStream.h"
#include "runtime/ObjectDisposedException.h"

#include "runtime/tests/DecimalTestSupport.h"
#include "runtime/tests/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace System;
using namespace System::IO;
using StreamTestSupport::thrownBy;
using DecimalTestSupport::bitsOf;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Units = std::vector<char16_t>;

// A source that hands out at most `maxPerRead` bytes per Read, can refuse to seek,
// and records what it was asked for.
class SourceStream : public Stream {
public:
    SourceStream(Bytes bytes, bool canSeek, int maxPerRead = INT_MAX)
        : bytes_(std::move(bytes)), canSeek_(canSeek), maxPerRead_(maxPerRead)
    {
    }

    int Read(std::uint8_t* buffer, int offset, int count) override
    {
        ++readCalls;
        largestAsk = std::max(largestAsk, count);
        const int left = std::max(0, static_cast<int>(bytes_.size()) - position_);
        const int n = std::min({count, maxPerRead_, left});
        if (n > 0) {
            std::memcpy(buffer + offset, bytes_.data() + position_, static_cast<std::size_t>(n));
        }
        position_ += n;
        return n;
    }
    void Close() override { closed = true; }
    bool getCanReadProperty() const override { return !closed; }
    int getLengthProperty() const override { return static_cast<int>(bytes_.size()); }
    bool getCanSeekProperty() const override { return canSeek_; }
    int getPositionProperty() const override
    {
        return canSeek_ ? position_ : Stream::getPositionProperty();
    }
    void setPositionProperty(int value) override
    {
        if (!canSeek_) {
            Stream::setPositionProperty(value);
        }
        position_ = value;
    }

    int consumed() const { return position_; }

    int readCalls = 0;
    int largestAsk = 0;
    bool closed = false;

private:
    Bytes bytes_;
    bool canSeek_;
    int maxPerRead_;
    int position_ = 0;
};

using BinaryReaderTest = StreamTestSupport::ParenthesisedMessagesTest;

std::string bytesAsText(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(BinaryReaderTest, ValuesAreLittleEndianAndSurviveOneByteReads)
{
    SourceStream source(
        {
            0xFE,                                            // byte
            0xFE,                                            // sbyte
            0xFE, 0xFF,                                      // int16
            0x34, 0x12,                                      // uint16
            0x78, 0x56, 0x34, 0x12,                          // int32
            0xFF, 0xFF, 0xFF, 0xFF,                          // uint32
            0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // int64
            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // uint64
            0x00, 0x00, 0x80, 0x3F,                          // single
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // double
            0x02, 0x00,                                      // booleans
        },
        false, 1);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.ReadByte(), 0xFE);
    EXPECT_EQ(reader.ReadSByte(), -2);
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt16(), 0x1234);
    EXPECT_EQ(reader.ReadInt32(), 0x12345678);
    EXPECT_EQ(reader.ReadUInt32(), 0xFFFFFFFFu);
    EXPECT_EQ(reader.ReadInt64(), 0x0102030405060708LL);
    EXPECT_EQ(reader.ReadUInt64(), 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ(reader.ReadSingle(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), 1.0);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
}

TEST_F(BinaryReaderTest, ValueCutShortThrowsEndOfStreamAndConsumesWhatArrived)
{
    SourceStream source({1, 2, 3}, true);
    BinaryReader reader(&source, true);
    const auto e = thrownBy<EndOfStreamException>([&] { reader.ReadInt32(); });
    EXPECT_EQ(e.getMessageProperty(), "Attempted to read past the end of the stream.");
    EXPECT_EQ(source.consumed(), 3);
}

struct SevenBitCase {
    Bytes bytes;
    int value;
};

class SevenBitRead : public ::testing::TestWithParam<SevenBitCase> {};

TEST_P(SevenBitRead, DecodesGroupsLeastSignificantFirst)
{
    SourceStream source(GetParam().bytes, false);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.Read7BitEncodedInt(), GetParam().value);
    EXPECT_EQ(source.consumed(), static_cast<int>(GetParam().bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SevenBitRead,
    ::testing::Values(SevenBitCase{{0x00}, 0}, SevenBitCase{{0x7F}, 127}, SevenBitCase{{0x80, 0x01}, 128},
        SevenBitCase{{0xAC, 0x02}, 300}, SevenBitCase{{0x80, 0x80, 0x01}, 16384},
        SevenBitCase{{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, INT_MAX}, SevenBitCase{{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
        SevenBitCase{{0xD4, 0xFD, 0xFF, 0xFF, 0x0F}, -300}, SevenBitCase{{0x80, 0x80, 0x80, 0x80, 0x08}, INT_MIN},
        // The fifth byte's bits 4 to 6 fall off; redundant zero groups are accepted.
        SevenBitCase{{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, -1}, SevenBitCase{{0x80, 0x00}, 0}));

TEST_F(BinaryReaderTest, SevenBitIntegerRefusesASixthByte)
{
    SourceStream source({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, false);
    BinaryReader reader(&source, true);
    const auto e = thrownBy<FormatException>([&] { reader.Read7BitEncodedInt(); });
    EXPECT_EQ(e.getMessageProperty(), "Too many bytes in what should have been a 7 bit encoded Int32.");
    EXPECT_EQ(source.consumed(), 5);

    SourceStream cut({0x80}, false);
    BinaryReader cutReader(&cut, true);
    EXPECT_THROW(cutReader.Read7BitEncodedInt(), EndOfStreamException);
}

struct StringCase {
    const char* name;
    Bytes wire;
    Bytes expected;
};

class StringRead : public ::testing::TestWithParam<StringCase> {};

TEST_P(StringRead, DecodesTheLengthPrefixedText)
{
    SourceStream source(GetParam().wire, false);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.ReadString(), bytesAsText(GetParam().expected));
}

Bytes prefixed(const Bytes& prefix, const Bytes& body)
{
    Bytes wire = prefix;
    wire.insert(wire.end(), body.begin(), body.end());
    return wire;
}

// 127 ASCII bytes and then é: its two bytes straddle the reader's 128-byte chunks.
Bytes straddlingText()
{
    Bytes body(200, 'b');
    std::fill_n(body.begin(), 127, 'a');
    body[127] = 0xC3;
    body[128] = 0xA9;
    return body;
}

INSTANTIATE_TEST_SUITE_P(Cases, StringRead,
    ::testing::Values(StringCase{"Empty", {0x00}, {}}, StringCase{"Ascii", {0x01, 0x41}, {0x41}},
        StringCase{"TwoByte", {0x02, 0xC3, 0xA9}, {0xC3, 0xA9}},
        StringCase{"FourByte", {0x04, 0xF0, 0x9F, 0x98, 0x80}, {0xF0, 0x9F, 0x98, 0x80}},
        StringCase{"Overlong", {0x02, 0xE0, 0x80}, {0xEF, 0xBF, 0xBD}},
        StringCase{"Surrogate", {0x03, 0xED, 0xA0, 0x80}, {0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD}},
        StringCase{"BadLead", {0x01, 0xFF}, {0xEF, 0xBF, 0xBD}},
        StringCase{"OverlongTwoByte", {0x02, 0xC0, 0xAF}, {0xEF, 0xBF, 0xBD, 0xEF, 0xBF, 0xBD}},
        StringCase{"LongAcrossChunks", prefixed({0xC8, 0x01}, straddlingText()), straddlingText()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BinaryReaderTest, UnfinishedSequenceCarriesIntoTheNextString)
{
    SourceStream completed({0x01, 0xC3, 0x01, 0xA9}, false);
    BinaryReader first(&completed, true);
    EXPECT_EQ(first.ReadString(), "");
    EXPECT_EQ(first.ReadString(), "\xC3\xA9");

    SourceStream broken({0x01, 0xC3, 0x01, 0x41}, false);
    BinaryReader second(&broken, true);
    EXPECT_EQ(second.ReadString(), "");
    EXPECT_EQ(second.ReadString(), "\xEF\xBF\xBD\x41");
}

TEST_F(BinaryReaderTest, BadStringLengthsFail)
{
    SourceStream negative({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, false);
    BinaryReader reader(&negative, true);
    const auto e = thrownBy<IOException>([&] { reader.ReadString(); });
    EXPECT_EQ(e.getMessageProperty(), "BinaryReader encountered an invalid string length of -1 characters.");

    SourceStream shortText({0x05, 0x41, 0x42}, false);
    BinaryReader shortReader(&shortText, true);
    EXPECT_THROW(shortReader.ReadString(), EndOfStreamException);
    EXPECT_EQ(shortText.consumed(), 3);
}

struct DecodeCase {
    const char* name;
    Bytes bytes;
    Units units;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReplacesEachInvalidSequence)
{
    SourceStream source(GetParam().bytes, false);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.ReadChars(16), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Decode,
    ::testing::Values(DecodeCase{"Latin", {0x41, 0xC3, 0xA9}, {0x0041, 0x00E9}},
        DecodeCase{"Euro", {0xE2, 0x82, 0xAC}, {0x20AC}},
        DecodeCase{"Astral", {0xF0, 0x9F, 0x98, 0x80}, {0xD83D, 0xDE00}},
        DecodeCase{"Highest", {0xF4, 0x8F, 0xBF, 0xBF}, {0xDBFF, 0xDFFF}},
        DecodeCase{"BrokenPair", {0xC3, 0x41}, {0xFFFD, 0x0041}},
        DecodeCase{"OverlongThree", {0xE0, 0x80, 0x41}, {0xFFFD, 0x0041}},
        DecodeCase{"Surrogate", {0xED, 0xA0, 0x80}, {0xFFFD, 0xFFFD}},
        DecodeCase{"OverlongTwo", {0xC0, 0xAF}, {0xFFFD, 0xFFFD}},
        DecodeCase{"OverlongFour", {0xF0, 0x8F, 0x41}, {0xFFFD, 0x0041}},
        DecodeCase{"AboveUnicode", {0xF4, 0x90, 0x80, 0x80}, {0xFFFD, 0xFFFD, 0xFFFD}},
        DecodeCase{"LoneContinuation", {0x80, 0x41}, {0xFFFD, 0x0041}},
        DecodeCase{"UnfinishedAtEnd", {0x41, 0xE2, 0x82}, {0x0041}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BinaryReaderTest, CharactersAboveTheBasicPlaneNeedRoomForTwoUnits)
{
    SourceStream three({0x41, 0xF0, 0x9F, 0x98, 0x80}, true);
    BinaryReader reader(&three, true);
    EXPECT_EQ(reader.ReadChars(3), (Units{0x0041, 0xD83D, 0xDE00}));

    SourceStream two({0x41, 0xF0, 0x9F, 0x98, 0x80}, true);
    BinaryReader shortReader(&two, true);
    const auto e = thrownBy<ArgumentException>([&] { shortReader.ReadChars(2); });
    EXPECT_EQ(e.getParamNameProperty(), "chars");
    EXPECT_EQ(e.getMessageProperty(),
        "The output char buffer is too small to contain the decoded characters, encoding 'Unicode (UTF-8)' "
        "fallback 'System.Text.DecoderReplacementFallback'. (Parameter 'chars')");
}

// A failed one-character read rewinds the stream and the decoder together, so
// a following multi-character read decodes the same bytes afresh.
TEST_F(BinaryReaderTest, OverflowingReadCharRewindsStreamAndDecoder)
{
    SourceStream source({0xF0, 0x9F, 0x98, 0x80, 0x41}, true);
    BinaryReader reader(&source, true);
    const auto e = thrownBy<ArgumentException>([&] { reader.ReadChar(); });
    EXPECT_EQ(e.getParamNameProperty(), "chars");
    EXPECT_EQ(source.consumed(), 0);
    EXPECT_EQ(reader.ReadChars(3), (Units{0xD83D, 0xDE00, 0x0041}));
}

TEST_F(BinaryReaderTest, OverflowOnAStreamThatCannotSeekDropsTheCharacterOnly)
{
    SourceStream source({0xF0, 0x9F, 0x98, 0x80, 0x41, 0x42}, false);
    BinaryReader reader(&source, true);
    EXPECT_THROW(reader.ReadChar(), ArgumentException);
    EXPECT_EQ(reader.ReadChar(), u'A');
    EXPECT_EQ(reader.ReadChar(), u'B');
}

TEST_F(BinaryReaderTest, ReadCharAndReadAtTheEnd)
{
    SourceStream source({0xC3, 0xA9}, false);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.Read(), 0x00E9);
    EXPECT_EQ(reader.Read(), -1);
    EXPECT_THROW(reader.ReadChar(), EndOfStreamException);
}

TEST_F(BinaryReaderTest, PeekCharLeavesThePositionButNotThePendingSequence)
{
    SourceStream unseekable({0x41}, false);
    BinaryReader forward(&unseekable, true);
    EXPECT_EQ(forward.PeekChar(), -1);
    EXPECT_EQ(unseekable.readCalls, 0);

    SourceStream source({0xE2, 0x82, 0xAC, 0x01, 0xC3, 0xA9}, true);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.PeekChar(), 0x20AC);
    EXPECT_EQ(source.consumed(), 0);
    EXPECT_EQ(reader.ReadChar(), 0x20AC);

    // The string leaves C3 pending; the peek completes it, so the read that follows starts afresh at A9.
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.PeekChar(), 0x00E9);
    EXPECT_EQ(reader.ReadChar(), 0xFFFD);
    EXPECT_EQ(reader.PeekChar(), -1);
}

TEST_F(BinaryReaderTest, ReadCharsStopsShortAtTheEnd)
{
    SourceStream source({0x41, 0x42}, false);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.ReadChars(0), Units{});
    EXPECT_EQ(source.readCalls, 0);
    EXPECT_EQ(reader.ReadChars(5), (Units{0x41, 0x42}));

    reader.Close();
    const auto e = thrownBy<ArgumentOutOfRangeException>([&] { reader.ReadChars(-1); });
    EXPECT_EQ(e.getParamNameProperty(), "count");
    EXPECT_EQ(e.getMessageProperty(),
        "'count' must be a non-negative value. (Parameter 'count')\nActual value was -1.");
}

TEST_F(BinaryReaderTest, ReadIntoUnitBufferStoresFromTheIndex)
{
    SourceStream source({0x41, 0xC3, 0xA9, 0x42}, false, 1);
    BinaryReader reader(&source, true);
    Units buffer(6, u'.');
    EXPECT_EQ(reader.Read(buffer.data(), 2, 3), 3);
    EXPECT_EQ(buffer, (Units{u'.', u'.', 0x41, 0xE9, 0x42, u'.'}));
    EXPECT_EQ(reader.Read(buffer.data(), 0, 3), 0);

    EXPECT_EQ(thrownBy<ArgumentNullException>([&] { reader.Read(static_cast<char16_t*>(nullptr), 0, 1); })
                  .getParamNameProperty(),
        "buffer");
    EXPECT_EQ(thrownBy<ArgumentOutOfRangeException>([&] { reader.Read(buffer.data(), -1, 1); })
                  .getParamNameProperty(),
        "offset");
    EXPECT_EQ(thrownBy<ArgumentOutOfRangeException>([&] { reader.Read(buffer.data(), 0, -1); })
                  .getParamNameProperty(),
        "count");
}

TEST_F(BinaryReaderTest, ReadBytesReturnsWhatIsThere)
{
    SourceStream source({1, 2, 3, 4}, true);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.ReadBytes(0), Bytes{});
    EXPECT_EQ(reader.ReadBytes(10), (Bytes{1, 2, 3, 4}));
    const int callsBefore = source.readCalls;
    EXPECT_EQ(reader.ReadBytes(10), Bytes{});
    EXPECT_EQ(source.readCalls, callsBefore);
    EXPECT_THROW(reader.ReadBytes(-1), ArgumentOutOfRangeException);

    SourceStream trickle({1, 2, 3, 4, 5}, false, 2);
    BinaryReader trickleReader(&trickle, true);
    EXPECT_EQ(trickleReader.ReadBytes(4), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(trickleReader.ReadBytes(4), (Bytes{5}));
}

// The count often comes from the data; without a known length the buffer
// (and so each request to the stream) grows only with the bytes that arrived.
TEST_F(BinaryReaderTest, ReadBytesWithAHugeCountOnlyTakesMemoryAsBytesArrive)
{
    Bytes data(10000);
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<std::uint8_t>(i * 7);
    }
    SourceStream source(data, false);
    BinaryReader reader(&source, true);
    EXPECT_EQ(reader.ReadBytes(INT_MAX), data);
    EXPECT_LE(source.largestAsk, 2 * static_cast<int>(data.size()));

    // A position past the end gives no bound either.
    SourceStream beyond({1, 2}, true);
    beyond.setPositionProperty(5);
    BinaryReader beyondReader(&beyond, true);
    EXPECT_EQ(beyondReader.ReadBytes(INT_MAX), Bytes{});
    EXPECT_LE(beyond.largestAsk, 1 << 16);
}

TEST_F(BinaryReaderTest, ReadIntoByteBufferIsOneStreamCall)
{
    SourceStream source({1, 2, 3, 4}, false, 2);
    BinaryReader reader(&source, true);
    Bytes buffer(5, 0);
    EXPECT_EQ(reader.Read(buffer.data(), 1, 4), 2);
    EXPECT_EQ(buffer, (Bytes{0, 1, 2, 0, 0}));
    EXPECT_EQ(thrownBy<ArgumentOutOfRangeException>([&] { reader.Read(buffer.data(), -1, 1); })
                  .getParamNameProperty(),
        "offset");
    reader.Close();
    EXPECT_THROW(reader.Read(buffer.data(), -1, 1), ObjectDisposedException);
}

Bytes decimalWire(std::uint32_t flags)
{
    Bytes wire = {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int shift = 0; shift < 32; shift += 8) {
        wire.push_back(static_cast<std::uint8_t>(flags >> shift));
    }
    return wire;
}

TEST_F(BinaryReaderTest, ReadDecimalTakesScaleAndSignFromTheFlags)
{
    SourceStream negative(decimalWire(0x80010000u), false);
    BinaryReader reader(&negative, true);
    EXPECT_EQ(bitsOf(reader.ReadDecimal()), (std::array<std::uint32_t, 4>{15, 0, 0, 0x80010000u}));

    SourceStream noisy(decimalWire(0x7F1C00FFu), false);
    BinaryReader noisyReader(&noisy, true);
    EXPECT_EQ(bitsOf(noisyReader.ReadDecimal()), (std::array<std::uint32_t, 4>{15, 0, 0, 0x001C0000u}));

    SourceStream badScale(decimalWire(0x001D0000u), false);
    BinaryReader badReader(&badScale, true);
    const auto e = thrownBy<ArgumentOutOfRangeException>([&] { badReader.ReadDecimal(); });
    EXPECT_EQ(e.getParamNameProperty(), "scale");
    EXPECT_EQ(badScale.consumed(), 16);
}

// Composite reads go through the virtual primitives.
class ConstantWordReader : public BinaryReader {
public:
    using BinaryReader::BinaryReader;
    int ReadInt32() override { return 0x40000000; }
    unsigned char ReadByte() override { return 0x05; }
};

TEST_F(BinaryReaderTest, CompositeReadsUseTheVirtualPrimitives)
{
    SourceStream empty({}, false);
    ConstantWordReader reader(&empty, true);
    EXPECT_EQ(reader.ReadSingle(), 2.0f);
    EXPECT_EQ(reader.ReadInt64(), 0x4000000040000000LL);
    EXPECT_EQ(reader.ReadUInt64(), 0x4000000040000000ULL);
    EXPECT_EQ(bitsOf(reader.ReadDecimal())[2], 0x40000000u);
    EXPECT_EQ(reader.Read7BitEncodedInt(), 5);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadSByte(), 5);
    EXPECT_EQ(empty.readCalls, 0);
}

TEST_F(BinaryReaderTest, ConstructionChecksTheStream)
{
    EXPECT_EQ(thrownBy<ArgumentNullException>([] { BinaryReader(nullptr, false); }).getParamNameProperty(),
        "stream");
    MemoryStream closed;
    closed.Close();
    const auto e = thrownBy<ArgumentException>([&] { BinaryReader(&closed, false); });
    EXPECT_EQ(e.getMessageProperty(), "Stream was not readable.");
    EXPECT_EQ(e.getParamNameProperty(), "");
}

TEST_F(BinaryReaderTest, CloseAndDestructionCloseTheStreamUnlessLeftOpen)
{
    SourceStream owned({1, 2}, false);
    {
        BinaryReader reader(&owned, false);
    }
    EXPECT_TRUE(owned.closed);

    SourceStream kept({1, 2}, false);
    {
        BinaryReader reader(&kept, true);
        reader.Close();
        reader.Close();
        const auto e = thrownBy<ObjectDisposedException>([&] { reader.ReadByte(); });
        EXPECT_EQ(e.getObjectNameProperty(), "BinaryReader");
        EXPECT_EQ(e.getMessageProperty(), "Cannot access a closed file.\nObject name: 'BinaryReader'.");
    }
    EXPECT_FALSE(kept.closed);
    EXPECT_EQ(kept.ReadByte(), 1);
}

TEST_F(BinaryReaderTest, EveryReadFailsAfterClose)
{
    SourceStream source({1, 2, 3, 4, 5, 6, 7, 8}, true);
    BinaryReader reader(&source, true);
    reader.Close();
    std::uint8_t bytes[1];
    char16_t units[1];
    const std::vector<std::function<void()>> reads = {
        [&] { reader.ReadByte(); }, [&] { reader.ReadSByte(); }, [&] { reader.ReadInt16(); },
        [&] { reader.ReadUInt16(); }, [&] { reader.ReadInt32(); }, [&] { reader.ReadUInt32(); },
        [&] { reader.ReadInt64(); }, [&] { reader.ReadUInt64(); }, [&] { reader.ReadSingle(); },
        [&] { reader.ReadDouble(); }, [&] { reader.ReadBoolean(); }, [&] { reader.PeekChar(); },
        [&] { reader.ReadChar(); }, [&] { reader.ReadChars(1); }, [&] { reader.Read(units, 0, 1); },
        [&] { reader.ReadString(); }, [&] { reader.ReadDecimal(); }, [&] { reader.Read(bytes, 0, 1); },
        [&] { reader.ReadBytes(1); }, [&] { reader.Read(); }, [&] { reader.Read7BitEncodedInt(); },
    };
    for (std::size_t i = 0; i < reads.size(); ++i) {
        EXPECT_THROW(reads[i](), ObjectDisposedException) << "read " << i;
    }
    EXPECT_EQ(source.readCalls, 0);
}

}  // namespace
