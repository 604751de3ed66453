#include "framework/input/AccelerometerFailedException.h"
#include "framework/input/AccelerometerReading.h"
#include "framework/input/AccelerometerReadingEventArgs.h"
#include "framework/input/NativeDiagnosticSink.h"
#include "framework/input/SensorReadingEventArgs.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace Microsoft::Devices::Sensors;
using Microsoft::Devices::Sensors::Detail::NativeDiagnosticRecord;
using Microsoft::Devices::Sensors::Detail::NativeDiagnosticSink;
using Microsoft::Xna::Framework::Vector3;
using System::DateTimeOffset;
using System::TimeSpan;

namespace {

// 12:00 UTC written at +02:00 and at UTC.
const DateTimeOffset& noonAtPlusTwo()
{
    static const DateTimeOffset value(2024, 3, 1, 14, 0, 0, TimeSpan::FromHours(2));
    return value;
}

const DateTimeOffset& noonAtUtc()
{
    static const DateTimeOffset value(2024, 3, 1, 12, 0, 0, TimeSpan::Zero);
    return value;
}

TEST(AccelerometerReadingTest, EqualAcrossOffsetsOfTheSameInstant)
{
    const AccelerometerReading a(noonAtPlusTwo(), {0.0f, 0.0f, 1.0f});
    const AccelerometerReading b(noonAtUtc(), {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(a, AccelerometerReading(noonAtUtc(), {0.0f, 0.0f, 0.5f}));
    const auto ticks = static_cast<std::uint64_t>(noonAtUtc().getUtcTicksProperty());
    EXPECT_EQ(a.GetHashCode(),
        static_cast<std::int64_t>(static_cast<std::uint64_t>(std::int64_t{Vector3(0.0f, 0.0f, 1.0f).GetHashCode()})
            ^ (ticks << 1)));
}

TEST(AccelerometerReadingTest, NaNIsNeverEqualAndTextHasNoTimestamp)
{
    const AccelerometerReading nan(noonAtUtc(), {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    EXPECT_NE(nan, nan);
    EXPECT_EQ(AccelerometerReading().ToString(), "Acceleration:" + Vector3::Zero.ToString());
    EXPECT_EQ(AccelerometerReading().GetTypeName(), "Microsoft.Devices.Sensors.AccelerometerReading");
    const ISensorReading& reading = nan;
    EXPECT_EQ(reading.getTimestampProperty(), noonAtUtc());
    const SensorReadingEventArgs<AccelerometerReading> args(AccelerometerReading(noonAtUtc(), {1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(args.Reading.getAccelerationProperty(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(AccelerometerReadingEventArgsTest, SignedZerosAreEqualAndHashAlike)
{
    const AccelerometerReadingEventArgs negative(-0.0, 1.0, 2.0, noonAtUtc());
    const AccelerometerReadingEventArgs positive(0.0, 1.0, 2.0, noonAtPlusTwo());
    EXPECT_EQ(negative, positive);
    EXPECT_EQ(negative.GetHashCode(), positive.GetHashCode());
    EXPECT_NE(negative, AccelerometerReadingEventArgs(0.0, 1.0, 2.5, noonAtUtc()));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(AccelerometerReadingEventArgs(nan, 0, 0, noonAtUtc()), AccelerometerReadingEventArgs(nan, 0, 0, noonAtUtc()));
}

TEST(AccelerometerReadingEventArgsTest, HashShiftsYAndZByOneBitEach)
{
    // Equal Y and Z cancel out, leaving X and the timestamp.
    const AccelerometerReadingEventArgs args(0.5, 3.0, 3.0, DateTimeOffset());
    EXPECT_EQ(args.GetHashCode(), static_cast<std::int64_t>(std::hash<double>()(0.5)));
}

TEST(AccelerometerReadingEventArgsTest, TextUsesSixSignificantDigits)
{
    struct TextCase {
        double x, y, z;
        const char* expected;
    };
    const TextCase cases[] = {{0.5, -1.0, 0.25, "{X:0.5 Y:-1 Z:0.25}"}, {1.0, 0.1234567, 0.0000001, "{X:1 Y:0.123457 Z:1e-07}"},
        {0.0, 0.0, 0.0, "{X:0 Y:0 Z:0}"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AccelerometerReadingEventArgs(c.x, c.y, c.z, DateTimeOffset()).ToString(), c.expected);
    }
    const AccelerometerReadingEventArgs empty;
    EXPECT_EQ(empty.getXProperty(), 0.0);
    EXPECT_EQ(empty.getTimestampProperty(), DateTimeOffset());
    EXPECT_EQ(empty.GetTypeName(), "Microsoft.Devices.Sensors.AccelerometerReadingEventArgs");
}

TEST(SensorExceptionTest, MessagesAndErrorIds)
{
    const SensorFailedException plain;
    EXPECT_STREQ(plain.what(), "Sensor failed.");
    EXPECT_EQ(plain.getErrorIdProperty(), 0);
    const AccelerometerFailedException accelerometer;
    EXPECT_EQ(accelerometer.getMessageProperty(), "Accelerometer failed.");
    const AccelerometerFailedException withId("no sensor", 7);
    EXPECT_EQ(withId.getMessageProperty(), "no sensor");
    EXPECT_EQ(withId.getErrorIdProperty(), 7);
    try {
        throw AccelerometerFailedException("start");
    } catch (const System::Exception& error) {
        EXPECT_EQ(error.getMessageProperty(), "start");
    }
}

class NativeDiagnosticSinkTest : public testing::Test {
protected:
    using Sink = NativeDiagnosticSink;
    void SetUp() override { Sink::ResetForTesting(); }
    void TearDown() override { Sink::ResetForTesting(); }

    static NativeDiagnosticRecord record(const char* description)
    {
        NativeDiagnosticRecord value;
        value.PlatformName = "Fake";
        value.Operation = "PlatformSensorSubsystem dispatch callback";
        value.Description = description;
        return value;
    }
};

TEST_F(NativeDiagnosticSinkTest, KeepsTheLastRecordAndCounts)
{
    EXPECT_EQ(Sink::GetRecordCountForTesting(), 0u);
    EXPECT_EQ(Sink::GetLastRecordForTesting().SeverityLevel, 1);
    EXPECT_TRUE(Sink::GetLastRecordForTesting().Description.empty());
    Sink::Record(record("first"));
    Sink::Record(record("second"));
    EXPECT_EQ(Sink::GetRecordCountForTesting(), 2u);
    EXPECT_EQ(Sink::GetLastRecordForTesting().Description, "second");
    EXPECT_EQ(Sink::GetLastRecordForTesting().PlatformName, "Fake");
}

TEST_F(NativeDiagnosticSinkTest, CallbackRunsOutsideTheLockAndItsFailuresStayInside)
{
    std::string seen;
    Sink::SetCallbackForTesting([&](const NativeDiagnosticRecord& delivered) {
        seen = Sink::GetLastRecordForTesting().Description + "/" + delivered.Description;
        throw std::runtime_error("callback");
    });
    EXPECT_NO_THROW(Sink::Record(record("kept")));
    EXPECT_EQ(seen, "kept/kept");
    EXPECT_EQ(Sink::GetRecordCountForTesting(), 1u);
    Sink::ResetForTesting();
    seen.clear();
    Sink::Record(record("after reset"));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Sink::GetRecordCountForTesting(), 1u);
}

}  // namespace
