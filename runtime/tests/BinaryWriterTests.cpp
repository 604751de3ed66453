#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/BinaryReader.h"
#include "runtime/BinaryWriter.h"
#include "runtime/MemoryStream.h"
#include "runtime/ObjectDisposedException.h"

#include "runtime/tests/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace System;
using namespace System::IO;
using StreamTestSupport::thrownBy;

namespace {

using Bytes = std::vector<unsigned char>;

// Records every stream call the writer makes.
class SinkStream : public Stream {
public:
    explicit SinkStream(bool canWrite = true)
        : canWrite_(canWrite)
    {
    }

    int Read(std::uint8_t*, int, int) override { return 0; }
    void Close() override { closed = true; }
    int getLengthProperty() const override { return static_cast<int>(bytes().size()); }
    bool getCanWriteProperty() const override { return canWrite_; }
    void Write(const std::uint8_t* buffer, int offset, int count) override
    {
        writes.emplace_back(buffer + offset, buffer + offset + count);
    }
    void Flush() override { ++flushes; }

    Bytes bytes() const
    {
        Bytes all;
        for (const Bytes& write : writes) {
            all.insert(all.end(), write.begin(), write.end());
        }
        return all;
    }

    std::vector<Bytes> writes;
    int flushes = 0;
    bool closed = false;

private:
    bool canWrite_;
};

using BinaryWriterTest = StreamTestSupport::ParenthesisedMessagesTest;

Bytes repeatedBytes(std::size_t count, unsigned char value)
{
    return Bytes(count, value);
}

Bytes concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const char16_t astral[] = {0x0041, 0xD83D, 0xDE00};

struct WriterLayoutCase {
    const char* name;
    std::function<void(BinaryWriter&)> write;
    Bytes expected;
    std::size_t streamCalls;
};

class WriterLayout : public ::testing::TestWithParam<WriterLayoutCase> {};

TEST_P(WriterLayout, WritesTheWireForm)
{
    const WriterLayoutCase& c = GetParam();
    SinkStream sink;
    BinaryWriter writer(&sink, true);
    c.write(writer);
    EXPECT_EQ(sink.bytes(), c.expected);
    EXPECT_EQ(sink.writes.size(), c.streamCalls);
}

INSTANTIATE_TEST_SUITE_P(Values, WriterLayout,
    ::testing::Values(
        WriterLayoutCase{"Byte", [](BinaryWriter& w) { w.Write(static_cast<unsigned char>(0xFE)); }, {0xFE}, 1},
        WriterLayoutCase{"SByte", [](BinaryWriter& w) { w.Write(static_cast<signed char>(-2)); }, {0xFE}, 1},
        WriterLayoutCase{"True", [](BinaryWriter& w) { w.Write(true); }, {0x01}, 1},
        WriterLayoutCase{"False", [](BinaryWriter& w) { w.Write(false); }, {0x00}, 1},
        WriterLayoutCase{"Int16", [](BinaryWriter& w) { w.Write(static_cast<short>(-2)); }, {0xFE, 0xFF}, 1},
        WriterLayoutCase{"UInt16", [](BinaryWriter& w) { w.Write(static_cast<unsigned short>(0x1234)); }, {0x34, 0x12}, 1},
        WriterLayoutCase{"Int32", [](BinaryWriter& w) { w.Write(0x12345678); }, {0x78, 0x56, 0x34, 0x12}, 1},
        WriterLayoutCase{"UInt32", [](BinaryWriter& w) { w.Write(0xFFFFFFFEu); }, {0xFE, 0xFF, 0xFF, 0xFF}, 1},
        WriterLayoutCase{"Int64", [](BinaryWriter& w) { w.Write(0x0102030405060708LL); },
            {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}, 1},
        WriterLayoutCase{"UInt64", [](BinaryWriter& w) { w.Write(0x8000000000000001ULL); },
            {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}, 1},
        WriterLayoutCase{"Single", [](BinaryWriter& w) { w.Write(1.0f); }, {0x00, 0x00, 0x80, 0x3F}, 1},
        WriterLayoutCase{"Double", [](BinaryWriter& w) { w.Write(1.0); },
            {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}, 1},
        WriterLayoutCase{"DecimalPositive", [](BinaryWriter& w) { w.Write(Decimal(15, 0, 0, false, 1)); },
            {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00}, 4},
        WriterLayoutCase{"DecimalNegative", [](BinaryWriter& w) { w.Write(Decimal(15, 0, 0, true, 1)); },
            {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x80}, 4},
        WriterLayoutCase{"DecimalWords", [](BinaryWriter& w) { w.Write(Decimal(1, 2, -1, false, 28)); },
            {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x1C, 0}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(SevenBit, WriterLayout,
    ::testing::Values(WriterLayoutCase{"Zero", [](BinaryWriter& w) { w.Write7BitEncodedInt(0); }, {0x00}, 1},
        WriterLayoutCase{"Max1Byte", [](BinaryWriter& w) { w.Write7BitEncodedInt(127); }, {0x7F}, 1},
        WriterLayoutCase{"Min2Bytes", [](BinaryWriter& w) { w.Write7BitEncodedInt(128); }, {0x80, 0x01}, 2},
        WriterLayoutCase{"V300", [](BinaryWriter& w) { w.Write7BitEncodedInt(300); }, {0xAC, 0x02}, 2},
        WriterLayoutCase{"Min3Bytes", [](BinaryWriter& w) { w.Write7BitEncodedInt(16384); }, {0x80, 0x80, 0x01}, 3},
        WriterLayoutCase{"IntMax", [](BinaryWriter& w) { w.Write7BitEncodedInt(INT_MAX); },
            {0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 5},
        WriterLayoutCase{"MinusOne", [](BinaryWriter& w) { w.Write7BitEncodedInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
            5},
        WriterLayoutCase{"Minus300", [](BinaryWriter& w) { w.Write7BitEncodedInt(-300); },
            {0xD4, 0xFD, 0xFF, 0xFF, 0x0F}, 5},
        WriterLayoutCase{"IntMin", [](BinaryWriter& w) { w.Write7BitEncodedInt(INT_MIN); },
            {0x80, 0x80, 0x80, 0x80, 0x08}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Text, WriterLayout,
    ::testing::Values(
        // The prefix goes out byte by byte, the text in one call (an empty one too).
        WriterLayoutCase{"EmptyString", [](BinaryWriter& w) { w.Write(std::string()); }, {0x00}, 2},
        WriterLayoutCase{"TwoByteString", [](BinaryWriter& w) { w.Write(std::string("\xC3\xA9")); }, {0x02, 0xC3, 0xA9},
            2},
        WriterLayoutCase{"InvalidUtf8Unchanged", [](BinaryWriter& w) { w.Write(std::string("\xFF")); }, {0x01, 0xFF}, 2},
        WriterLayoutCase{"LongString", [](BinaryWriter& w) { w.Write(std::string(200, 'x')); },
            concat({0xC8, 0x01}, repeatedBytes(200, 'x')), 3},
        WriterLayoutCase{"CString", [](BinaryWriter& w) { w.Write("A\xE2\x82\xAC"); }, {0x04, 0x41, 0xE2, 0x82, 0xAC}, 2},
        WriterLayoutCase{"Char16Ascii", [](BinaryWriter& w) { w.Write(u'A'); }, {0x41}, 1},
        WriterLayoutCase{"Char16Latin", [](BinaryWriter& w) { w.Write(char16_t{0x00E9}); }, {0xC3, 0xA9}, 1},
        WriterLayoutCase{"Char16Euro", [](BinaryWriter& w) { w.Write(char16_t{0x20AC}); }, {0xE2, 0x82, 0xAC}, 1},
        WriterLayoutCase{"CharAscii", [](BinaryWriter& w) { w.Write('A'); }, {0x41}, 1},
        WriterLayoutCase{"CharLatin1", [](BinaryWriter& w) { w.Write(static_cast<char>(0xE9)); }, {0xC3, 0xA9}, 1},
        WriterLayoutCase{"Char16Array", [](BinaryWriter& w) { w.Write(astral, 0, 3); }, {0x41, 0xF0, 0x9F, 0x98, 0x80},
            1},
        WriterLayoutCase{"Char16ArraySlice", [](BinaryWriter& w) { w.Write(astral, 1, 2); }, {0xF0, 0x9F, 0x98, 0x80}, 1},
        WriterLayoutCase{"Char16ArrayEmpty", [](BinaryWriter& w) { w.Write(astral, 1, 0); }, {}, 0},
        WriterLayoutCase{"Char16Vector", [](BinaryWriter& w) { w.Write(std::vector<char16_t>{0x41, 0xE9}); },
            {0x41, 0xC3, 0xA9}, 1},
        WriterLayoutCase{"ByteVector", [](BinaryWriter& w) { w.Write(Bytes{1, 2, 3}); }, {1, 2, 3}, 1},
        WriterLayoutCase{"ByteVectorEmpty", [](BinaryWriter& w) { w.Write(Bytes{}); }, {}, 0},
        WriterLayoutCase{"ByteBlock",
            [](BinaryWriter& w) {
                const unsigned char block[] = {1, 2, 3, 4};
                w.Write(block, 1, 2);
            },
            {2, 3}, 1},
        WriterLayoutCase{"WriteBytes",
            [](BinaryWriter& w) {
                const unsigned char block[] = {1, 2, 3, 4};
                w.WriteBytes(block, 3);
            },
            {1, 2, 3}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnpairedCase {
    const char* name;
    std::vector<char16_t> units;
    int index;
    int count;
    int failingIndex;
};

class WriterUnpairedSurrogate : public BinaryWriterTest, public ::testing::WithParamInterface<UnpairedCase> {};

TEST_P(WriterUnpairedSurrogate, IsRefusedBeforeAnythingIsWritten)
{
    const UnpairedCase& c = GetParam();
    SinkStream sink;
    BinaryWriter writer(&sink, true);
    const auto e = thrownBy<ArgumentException>([&] { writer.Write(c.units.data(), c.index, c.count); });
    EXPECT_EQ(e.getMessageProperty(),
        "Unable to translate Unicode character at index " + std::to_string(c.failingIndex)
            + " to specified code page.");
    EXPECT_EQ(e.getParamNameProperty(), "");
    EXPECT_TRUE(sink.writes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WriterUnpairedSurrogate,
    ::testing::Values(UnpairedCase{"LoneLow", {0x0041, 0xDC00}, 0, 2, 1},
        UnpairedCase{"HighBeforeLetter", {0xD83D, 0x0041}, 0, 2, 0},
        // Indexes count from the start of the slice.
        UnpairedCase{"HighAloneInSlice", {0x0041, 0xD83D, 0xDE00}, 1, 1, 0},
        UnpairedCase{"PairCutByCount", {0x0041, 0x0042, 0xD83D, 0xDE00}, 1, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BinaryWriterTest, CharacterChecksComeBeforeTheClosedCheck)
{
    SinkStream sink;
    BinaryWriter writer(&sink, true);
    writer.Close();
    const auto surrogate = thrownBy<ArgumentException>([&] { writer.Write(char16_t{0xD800}); });
    EXPECT_EQ(surrogate.getMessageProperty(),
        "Unicode surrogate characters must be written out as pairs together in the same call, not individually. "
        "Consider passing in a character array instead.");
    EXPECT_EQ(thrownBy<ArgumentNullException>([&] { writer.Write(static_cast<const char16_t*>(nullptr), 0, 1); })
                  .getParamNameProperty(),
        "chars");
    const auto index = thrownBy<ArgumentOutOfRangeException>([&] { writer.Write(astral, -1, 1); });
    EXPECT_EQ(index.getMessageProperty(),
        "'index' must be a non-negative value. (Parameter 'index')\nActual value was -1.");
    EXPECT_EQ(thrownBy<ArgumentOutOfRangeException>([&] { writer.Write(astral, 0, -1); }).getParamNameProperty(),
        "count");
    EXPECT_THROW(writer.Write(astral, 0, 3), ObjectDisposedException);
    EXPECT_THROW(writer.Write(char16_t{0x41}), ObjectDisposedException);
    EXPECT_EQ(thrownBy<ArgumentNullException>([&] { writer.Write(static_cast<const char*>(nullptr)); })
                  .getParamNameProperty(),
        "value");
}

TEST_F(BinaryWriterTest, EveryWriteFailsAfterClose)
{
    SinkStream sink;
    BinaryWriter writer(&sink, true);
    writer.Close();
    const unsigned char block[1] = {0};
    const std::vector<std::function<void()>> writes = {
        [&] { writer.Write(static_cast<unsigned char>(1)); }, [&] { writer.Write(static_cast<signed char>(1)); },
        [&] { writer.Write(static_cast<short>(1)); }, [&] { writer.Write(static_cast<unsigned short>(1)); },
        [&] { writer.Write(1); }, [&] { writer.Write(1u); }, [&] { writer.Write(1LL); }, [&] { writer.Write(1ULL); },
        [&] { writer.Write(1.0f); }, [&] { writer.Write(1.0); }, [&] { writer.Write(true); },
        [&] { writer.Write(std::string("x")); }, [&] { writer.Write(""); }, [&] { writer.Write(block, 0, 1); },
        [&] { writer.Write('x'); }, [&] { writer.Write(Decimal(1, 0, 0, false, 0)); },
        [&] { writer.Write7BitEncodedInt(1); }, [&] { writer.WriteBytes(block, 1); },
        // Empty vectors write nothing but still see the closed writer.
        [&] { writer.Write(Bytes{}); }, [&] { writer.Write(std::vector<char16_t>{}); },
        [&] { writer.Flush(); },
    };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        try {
            writes[i]();
            ADD_FAILURE() << "write " << i << " did not throw";
        } catch (const ObjectDisposedException& e) {
            EXPECT_EQ(e.getMessageProperty(), "Cannot access a closed file.\nObject name: 'BinaryWriter'.");
        }
    }
    EXPECT_TRUE(sink.writes.empty());
}

TEST_F(BinaryWriterTest, ConstructionChecksTheStream)
{
    EXPECT_EQ(thrownBy<ArgumentNullException>([] { BinaryWriter(nullptr, false); }).getParamNameProperty(),
        "stream");
    SinkStream readOnly(false);
    const auto e = thrownBy<ArgumentException>([&] { BinaryWriter(&readOnly, false); });
    EXPECT_EQ(e.getMessageProperty(), "Stream was not writable.");
}

TEST_F(BinaryWriterTest, CloseAndDestructionFlushOrCloseOnce)
{
    SinkStream kept;
    {
        BinaryWriter writer(&kept, true);
        writer.Close();
        writer.Close();
    }
    EXPECT_EQ(kept.flushes, 1);
    EXPECT_FALSE(kept.closed);

    SinkStream keptByDestructor;
    {
        BinaryWriter writer(&keptByDestructor, true);
    }
    EXPECT_EQ(keptByDestructor.flushes, 1);
    EXPECT_FALSE(keptByDestructor.closed);

    SinkStream owned;
    {
        BinaryWriter writer(&owned, false);
        writer.Flush();
    }
    EXPECT_EQ(owned.flushes, 1);
    EXPECT_TRUE(owned.closed);
}

// Composite writes go through the virtual primitives.
class RecordingWriter : public BinaryWriter {
public:
    using BinaryWriter::BinaryWriter;
    using BinaryWriter::Write;
    void Write(unsigned char value) override
    {
        prefixBytes.push_back(value);
        BinaryWriter::Write(value);
    }
    void Write(int value) override
    {
        ints.push_back(value);
        BinaryWriter::Write(value);
    }
    void Write(long long value) override
    {
        longs.push_back(value);
        BinaryWriter::Write(value);
    }
    std::vector<unsigned char> prefixBytes;
    std::vector<int> ints;
    std::vector<long long> longs;
};

TEST_F(BinaryWriterTest, CompositeWritesUseTheVirtualPrimitives)
{
    SinkStream sink;
    RecordingWriter writer(&sink, true);
    writer.Write(1.0f);
    writer.Write(Decimal(15, 0, 0, true, 1));
    EXPECT_EQ(writer.ints, (std::vector<int>{0x3F800000, 15, 0, 0, static_cast<int>(0x80010000u)}));
    writer.Write(1.0);
    writer.Write(0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ(writer.longs, (std::vector<long long>{0x3FF0000000000000LL, -1}));
    writer.Write(std::string(130, 'x'));
    writer.Write7BitEncodedInt(300);
    EXPECT_EQ(writer.prefixBytes, (Bytes{0x82, 0x01, 0xAC, 0x02}));
}

// Everything the writer produces, the reader reads back unchanged.
TEST_F(BinaryWriterTest, ReaderReadsBackEveryValue)
{
    MemoryStream stream;
    BinaryWriter writer(&stream, true);
    const std::string texts[] = {"", "plain", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", std::string(300, 'q')};
    const std::vector<char16_t> units = {0x41, 0xE9, 0x20AC, 0xD83D, 0xDE00, 0xFFFF};
    const Bytes block = {0, 1, 0xFF, 0x80};
    const float nan = std::bit_cast<float>(0x7FC01234u);

    writer.Write(static_cast<unsigned char>(0xFF));
    writer.Write(static_cast<signed char>(-128));
    writer.Write(std::numeric_limits<short>::min());
    writer.Write(std::numeric_limits<unsigned short>::max());
    writer.Write(INT_MIN);
    writer.Write(std::numeric_limits<unsigned int>::max());
    writer.Write(std::numeric_limits<long long>::min());
    writer.Write(std::numeric_limits<unsigned long long>::max());
    writer.Write(-0.0f);
    writer.Write(nan);
    writer.Write(std::numeric_limits<double>::denorm_min());
    writer.Write(true);
    writer.Write(false);
    writer.Write(Decimal(-1, -1, -1, true, 28));
    for (const int value : {0, 127, 128, 16383, 16384, INT_MAX, -1, INT_MIN}) {
        writer.Write7BitEncodedInt(value);
    }
    for (const std::string& text : texts) {
        writer.Write(text);
    }
    writer.Write(units);
    writer.Write(char16_t{0x20AC});
    writer.Write(static_cast<char>(0xE9));
    writer.Write(block);

    stream.setPositionProperty(0);
    BinaryReader reader(&stream, true);
    EXPECT_EQ(reader.ReadByte(), 0xFF);
    EXPECT_EQ(reader.ReadSByte(), -128);
    EXPECT_EQ(reader.ReadInt16(), std::numeric_limits<short>::min());
    EXPECT_EQ(reader.ReadUInt16(), std::numeric_limits<unsigned short>::max());
    EXPECT_EQ(reader.ReadInt32(), INT_MIN);
    EXPECT_EQ(reader.ReadUInt32(), std::numeric_limits<unsigned int>::max());
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<long long>::min());
    EXPECT_EQ(reader.ReadUInt64(), std::numeric_limits<unsigned long long>::max());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reader.ReadSingle()), 0x80000000u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reader.ReadSingle()), 0x7FC01234u);
    EXPECT_EQ(reader.ReadDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    int words[4] = {};
    Decimal::GetBits(reader.ReadDecimal(), words[0], words[1], words[2], words[3]);
    EXPECT_EQ(std::vector<int>(words, words + 4), (std::vector<int>{-1, -1, -1, static_cast<int>(0x801C0000u)}));
    for (const int value : {0, 127, 128, 16383, 16384, INT_MAX, -1, INT_MIN}) {
        EXPECT_EQ(reader.Read7BitEncodedInt(), value);
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(reader.ReadString(), text);
    }
    EXPECT_EQ(reader.ReadChars(static_cast<int>(units.size())), units);
    EXPECT_EQ(reader.ReadChar(), char16_t{0x20AC});
    EXPECT_EQ(reader.ReadChar(), char16_t{0xE9});
    EXPECT_EQ(reader.ReadBytes(10), block);
    EXPECT_EQ(reader.Read(), -1);
}

}  // namespace
