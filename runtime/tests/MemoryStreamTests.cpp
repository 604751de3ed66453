#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/IOException.h"
#include "runtime/MemoryStream.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include "runtime/tests/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace System;
using namespace System::IO;
using StreamTestSupport::thrownBy;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Parameter-name suffixes depend on a process-wide switch: pin the parenthesised form.
using MemoryStreamTest = StreamTestSupport::ParenthesisedMessagesTest;

MemoryStream streamOf(const Bytes& bytes, bool writable = true)
{
    return MemoryStream(bytes.data(), static_cast<int>(bytes.size()), writable);
}

TEST_F(MemoryStreamTest, WritesAppendAndMoveThePosition)
{
    MemoryStream stream;
    const Bytes data = {1, 2, 3};
    stream.Write(data.data(), 0, 3);
    EXPECT_EQ(stream.getLengthProperty(), 3);
    EXPECT_EQ(stream.getPositionProperty(), 3);
    EXPECT_EQ(stream.getCapacityProperty(), 3);
    stream.WriteByte(4);
    EXPECT_EQ(stream.getLengthProperty(), 4);
    EXPECT_EQ(stream.getCapacityProperty(), 6);

    stream.setPositionProperty(1);
    const Bytes patch = {9, 8, 7, 6, 5};
    stream.Write(patch.data(), 2, 2);
    EXPECT_EQ(stream.CopyBytes(), (Bytes{1, 7, 6, 4}));
    EXPECT_EQ(stream.getPositionProperty(), 3);
}

struct GrowthCase {
    int initialLength;
    int appended;
    int expectedCapacity;
};

class MemoryStreamGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(MemoryStreamGrowth, NewCapacityIsTheLargerOfTwiceTheLengthAndTheNewLength)
{
    const GrowthCase& c = GetParam();
    MemoryStream stream = streamOf(Bytes(static_cast<std::size_t>(c.initialLength), 0xAA));
    stream.setPositionProperty(c.initialLength);
    const Bytes tail(static_cast<std::size_t>(c.appended) + 1, 0x55);  // never empty: a null buffer is refused
    stream.Write(tail.data(), 0, c.appended);
    EXPECT_EQ(stream.getCapacityProperty(), c.expectedCapacity);
    EXPECT_EQ(stream.getLengthProperty(), c.initialLength + c.appended);
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoryStreamGrowth,
    ::testing::Values(GrowthCase{0, 1, 1}, GrowthCase{0, 7, 7}, GrowthCase{3, 1, 6}, GrowthCase{3, 5, 8},
        GrowthCase{4, 0, 4}));

TEST_F(MemoryStreamTest, ShorteningKeepsTheCapacityAndGrowthCountsFromTheLength)
{
    MemoryStream stream;
    stream.SetLength(100);
    stream.SetLength(0);
    EXPECT_EQ(stream.getCapacityProperty(), 100);
    const Bytes data(60, 1);
    stream.Write(data.data(), 0, 60);
    EXPECT_EQ(stream.getCapacityProperty(), 100);

    // Growth is measured from the length (10), not from the reserve (100).
    stream.SetLength(10);
    stream.setPositionProperty(10);
    const Bytes more(95, 2);
    stream.Write(more.data(), 0, 95);
    EXPECT_EQ(stream.getCapacityProperty(), 105);
}

TEST_F(MemoryStreamTest, WritingBeyondTheEndFillsTheGapWithZeros)
{
    MemoryStream block;
    block.setPositionProperty(10);
    const Bytes data = {7, 8};
    block.Write(data.data(), 0, 2);
    Bytes expected(10, 0);
    expected.insert(expected.end(), {7, 8});
    EXPECT_EQ(block.CopyBytes(), expected);
    EXPECT_EQ(block.getPositionProperty(), 12);

    MemoryStream single;
    single.setPositionProperty(10);
    single.WriteByte(9);
    EXPECT_EQ(single.getLengthProperty(), 11);
    EXPECT_EQ(single.CopyBytes()[10], 9);
    EXPECT_EQ(single.CopyBytes()[9], 0);
    EXPECT_EQ(single.getPositionProperty(), 11);

    MemoryStream empty;
    empty.setPositionProperty(10);
    empty.Write(data.data(), 0, 0);
    EXPECT_EQ(empty.getLengthProperty(), 0);
    EXPECT_EQ(empty.getPositionProperty(), 10);
}

// Shortening keeps old bytes in the reserve; lengthening again must not bring them back.
TEST_F(MemoryStreamTest, LengtheningAfterShorteningShowsZerosNotOldBytes)
{
    MemoryStream stream = streamOf({1, 2, 3, 4, 5});
    stream.setPositionProperty(4);
    stream.SetLength(2);
    EXPECT_EQ(stream.getPositionProperty(), 2);
    EXPECT_EQ(stream.getCapacityProperty(), 5);
    stream.SetLength(5);
    EXPECT_EQ(stream.CopyBytes(), (Bytes{1, 2, 0, 0, 0}));
    EXPECT_EQ(stream.getPositionProperty(), 2);

    stream.SetLength(1);
    stream.setPositionProperty(4);
    stream.WriteByte(9);
    EXPECT_EQ(stream.CopyBytes(), (Bytes{1, 0, 0, 0, 9}));
}

TEST_F(MemoryStreamTest, ReadCopiesWhatIsLeftAndStopsAtTheEnd)
{
    MemoryStream stream = streamOf({1, 2, 3, 4, 5});
    Bytes buffer(8, 0xEE);
    EXPECT_EQ(stream.Read(buffer.data(), 2, 3), 3);
    EXPECT_EQ(buffer, (Bytes{0xEE, 0xEE, 1, 2, 3, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(stream.Read(buffer.data(), 0, 8), 2);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[1], 5);
    EXPECT_EQ(stream.Read(buffer.data(), 0, 8), 0);
    EXPECT_EQ(stream.ReadByte(), -1);

    stream.setPositionProperty(9);
    EXPECT_EQ(stream.Read(buffer.data(), 0, 1), 0);
    EXPECT_EQ(stream.ReadByte(), -1);
    EXPECT_EQ(stream.getPositionProperty(), 9);

    stream.setPositionProperty(4);
    EXPECT_EQ(stream.ReadByte(), 5);
    EXPECT_EQ(stream.getPositionProperty(), 5);
}

TEST_F(MemoryStreamTest, SeekMovesRelativeToEachOrigin)
{
    MemoryStream stream = streamOf({1, 2, 3, 4, 5});
    EXPECT_EQ(stream.Seek(2, SeekOrigin::Begin), 2);
    EXPECT_EQ(stream.Seek(1, SeekOrigin::Current), 3);
    EXPECT_EQ(stream.Seek(-5, SeekOrigin::End), 0);
    EXPECT_EQ(stream.Seek(3, SeekOrigin::End), 8);
    EXPECT_EQ(stream.getPositionProperty(), 8);

    EXPECT_EQ(thrownBy<IOException>([&] { stream.Seek(-1, SeekOrigin::Begin); }).getMessageProperty(),
        "An attempt was made to move the position before the beginning of the stream.");
    EXPECT_EQ(stream.getPositionProperty(), 8);
}

TEST_F(MemoryStreamTest, UnknownSeekOriginFailsBeforeAnyPropertyIsRead)
{
    MemoryStream stream;
    stream.Close();  // any property read would throw the closed-stream error
    EXPECT_EQ(thrownBy<ArgumentException>([&] { stream.Seek(0, static_cast<SeekOrigin>(3)); }).getMessageProperty(),
        "Invalid seek origin. (Parameter 'origin')");
}

struct MemoryStreamArgumentCase {
    const char* name;
    std::function<void(MemoryStream&)> act;
    const char* paramName;
    bool nullArgument;
};

class MemoryStreamArguments : public MemoryStreamTest, public ::testing::WithParamInterface<MemoryStreamArgumentCase> {};

TEST_P(MemoryStreamArguments, AreRejectedWithTheirNameAndLeaveTheStreamAlone)
{
    const MemoryStreamArgumentCase& c = GetParam();
    MemoryStream stream = streamOf({1, 2, 3});
    stream.setPositionProperty(1);
    try {
        c.act(stream);
        FAIL() << "expected a throw";
    } catch (const ArgumentNullException& e) {
        EXPECT_TRUE(c.nullArgument);
        EXPECT_EQ(e.getParamNameProperty(), c.paramName);
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_FALSE(c.nullArgument);
        EXPECT_EQ(e.getParamNameProperty(), c.paramName);
        EXPECT_EQ(e.getMessageProperty(),
            std::string("Non-negative number required. (Parameter '") + c.paramName + "')");
    }
    EXPECT_EQ(stream.CopyBytes(), (Bytes{1, 2, 3}));
    EXPECT_EQ(stream.getPositionProperty(), 1);
}

std::uint8_t scratch[4];

INSTANTIATE_TEST_SUITE_P(Cases, MemoryStreamArguments,
    ::testing::Values(
        MemoryStreamArgumentCase{"ReadNullBuffer", [](MemoryStream& s) { s.Read(nullptr, 0, 1); }, "buffer", true},
        MemoryStreamArgumentCase{"ReadNegativeOffset", [](MemoryStream& s) { s.Read(scratch, -1, 1); }, "offset", false},
        MemoryStreamArgumentCase{"ReadNegativeCount", [](MemoryStream& s) { s.Read(scratch, 0, -1); }, "count", false},
        MemoryStreamArgumentCase{"WriteNullBuffer", [](MemoryStream& s) { s.Write(nullptr, 0, 0); }, "buffer", true},
        MemoryStreamArgumentCase{"WriteNegativeOffset", [](MemoryStream& s) { s.Write(scratch, -1, 1); }, "offset", false},
        MemoryStreamArgumentCase{"WriteNegativeCount", [](MemoryStream& s) { s.Write(scratch, 0, -1); }, "count", false},
        MemoryStreamArgumentCase{"NegativePosition", [](MemoryStream& s) { s.setPositionProperty(-1); }, "value", false},
        MemoryStreamArgumentCase{"NegativeLength", [](MemoryStream& s) { s.SetLength(-1); }, "value", false},
        MemoryStreamArgumentCase{"ConstructNullBuffer", [](MemoryStream&) { MemoryStream(nullptr, 3, true); }, "buffer", true},
        MemoryStreamArgumentCase{"ConstructNegativeSize",
            [](MemoryStream&) { MemoryStream(scratch, -1, true); }, "size", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoryStreamTest, NullBufferWithSizeZeroIsAnEmptyStream)
{
    MemoryStream stream(nullptr, 0, true);
    EXPECT_EQ(stream.getLengthProperty(), 0);
    EXPECT_EQ(stream.getCapacityProperty(), 0);
    EXPECT_TRUE(stream.CopyBytes().empty());
}

TEST_F(MemoryStreamTest, ConstructorCopiesTheCallersBytes)
{
    Bytes source = {1, 2, 3};
    MemoryStream stream = streamOf(source);
    source[0] = 9;
    EXPECT_EQ(stream.ReadByte(), 1);
    EXPECT_EQ(stream.getCapacityProperty(), 3);
}

TEST_F(MemoryStreamTest, ReadOnlyStreamReadsButRefusesEveryChange)
{
    MemoryStream stream = streamOf({1, 2, 3, 4}, false);
    EXPECT_FALSE(stream.getCanWriteProperty());
    const std::vector<std::function<void()>> changes = {
        [&] { stream.Write(scratch, 0, 1); },
        [&] { stream.WriteByte(1); },
        [&] { stream.SetLength(2); },
    };
    for (const auto& change : changes) {
        EXPECT_EQ(thrownBy<NotSupportedException>(change).getMessageProperty(), "Stream does not support writing.");
    }
    // A bad length is reported before the missing write access.
    EXPECT_THROW(stream.SetLength(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(stream.ReadByte(), 1);
    EXPECT_EQ(stream.CopyBytes(), (Bytes{1, 2, 3, 4}));
}

TEST_F(MemoryStreamTest, ClosedStreamRefusesAccessButKeepsItsBytes)
{
    MemoryStream stream = streamOf({1, 2, 3});
    stream.Close();
    stream.Close();
    const std::vector<std::function<void()>> operations = {
        [&] { stream.getLengthProperty(); },
        [&] { stream.getPositionProperty(); },
        [&] { stream.setPositionProperty(0); },
        [&] { stream.Read(scratch, 0, 1); },
        [&] { stream.ReadByte(); },
        [&] { stream.Write(scratch, 0, 1); },
        [&] { stream.WriteByte(1); },
        [&] { stream.SetLength(1); },
        [&] { stream.Seek(0, SeekOrigin::Begin); },
        // The closed check comes before the argument checks.
        [&] { stream.Read(nullptr, -1, -1); },
    };
    for (const auto& operation : operations) {
        const auto e = thrownBy<ObjectDisposedException>(operation);
        EXPECT_EQ(e.getObjectNameProperty(), "Cannot access a closed Stream.");
        EXPECT_EQ(e.getMessageProperty(),
            "Cannot access a disposed object.\nObject name: 'Cannot access a closed Stream.'.");
    }
    EXPECT_FALSE(stream.getCanReadProperty());
    EXPECT_FALSE(stream.getCanSeekProperty());
    EXPECT_TRUE(stream.getCanWriteProperty());
    EXPECT_EQ(stream.CopyBytes(), (Bytes{1, 2, 3}));
    EXPECT_EQ(stream.getCapacityProperty(), 3);
    EXPECT_NO_THROW(stream.Flush());
}

TEST_F(MemoryStreamTest, WriteEndingPastTheLimitFailsAndChangesNothing)
{
    MemoryStream stream;
    stream.setPositionProperty(INT_MAX);
    const std::vector<std::function<void()>> writes = {
        [&] { stream.Write(scratch, 0, 1); },
        [&] { stream.WriteByte(1); },
    };
    for (const auto& write : writes) {
        EXPECT_EQ(thrownBy<IOException>(write).getMessageProperty(), "Stream was too long.");
        EXPECT_EQ(stream.getLengthProperty(), 0);
        EXPECT_EQ(stream.getCapacityProperty(), 0);
        EXPECT_EQ(stream.getPositionProperty(), INT_MAX);
    }
}

}  // namespace
