#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/KeyboardAccelerometer.h"
#include "framework/platform/Sdl3Sensors.h"
#include "framework/platform/tests/FakePlatform.h"
#include "framework/platform/tests/KeySnapshots.h"
#include "runtime/InvalidOperationException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace VRA::Platform;
using VRA::Platform::Testing::Down;
using VRA::Platform::Testing::Left;
using VRA::Platform::Testing::Right;
using VRA::Platform::Testing::Up;
using VRA::Platform::Testing::keys;

namespace {

constexpr float kGravity = 9.80665f;

// The emulation is process-wide: each test starts with it off and idle.
class KeyboardAccelerometerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sensors()->Stop(SensorKind::Accelerometer);
        KeyboardAccelerometer::SetEnabled(false);
    }
    void TearDown() override
    {
        sensors()->Stop(SensorKind::Accelerometer);
        KeyboardAccelerometer::SetEnabled(false);
    }
    static IPlatformSensors* sensors() { return KeyboardAccelerometer::GetSensors(); }
};

TEST_F(KeyboardAccelerometerTest, ArrowKeysTiltTheReading)
{
    KeyboardAccelerometer::SetEnabled(true);
    sensors()->Start(SensorKind::Accelerometer);
    const float tilted = kGravity / std::sqrt(2.0f);
    const float both = kGravity / std::sqrt(3.0f);
    struct Case {
        std::vector<std::uint16_t> held;
        float x, y, z;
    };
    const Case cases[] = {
        {{}, 0.0f, 0.0f, -kGravity},
        {{Left, Right}, 0.0f, 0.0f, -kGravity},
        {{Right}, tilted, 0.0f, -tilted},
        {{Up}, 0.0f, tilted, -tilted},
        {{Left, Down}, -both, -both, -both},
        {{Right, Up}, both, both, -both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.held));
        KeyboardAccelerometer::Update(keys(c.held), true);
        SensorReading reading;
        ASSERT_TRUE(sensors()->TryGetReading(SensorKind::Accelerometer, reading));
        EXPECT_FLOAT_EQ(reading.X, c.x);
        EXPECT_FLOAT_EQ(reading.Y, c.y);
        EXPECT_FLOAT_EQ(reading.Z, c.z);
        EXPECT_GT(reading.TimestampNs, 0u);
    }
    EXPECT_NEAR(tilted, 6.934f, 0.001f);
}

TEST_F(KeyboardAccelerometerTest, NotAllowedDeliversTheRestingReading)
{
    KeyboardAccelerometer::SetEnabled(true);
    std::vector<SensorReading> received;
    auto session = sensors()->OpenSensor(SensorKind::Accelerometer,
        [&received](const SensorReading& reading) { received.push_back(reading); });
    ASSERT_NE(session, nullptr);
    KeyboardAccelerometer::Update(keys({Right, Up}), false);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].X, 0.0f);
    EXPECT_EQ(received[0].Y, 0.0f);
    EXPECT_EQ(received[0].Z, -kGravity);
}

TEST_F(KeyboardAccelerometerTest, PollingNeedsStartWhileSessionsAlwaysReceive)
{
    KeyboardAccelerometer::SetEnabled(true);
    KeyboardAccelerometer::Update(keys({Right}), true);
    auto session = sensors()->OpenSensor(SensorKind::Accelerometer, nullptr);
    ASSERT_NE(session, nullptr);
    SensorReading reading;
    ASSERT_TRUE(session->TryGetReading(reading));
    EXPECT_GT(reading.X, 6.9f) << "a new session starts with the last reading";

    SensorReading untouched{1.0f, 1.0f, 1.0f, 1};
    EXPECT_FALSE(sensors()->TryGetReading(SensorKind::Accelerometer, untouched));
    EXPECT_EQ(untouched.X, 1.0f);
    sensors()->Start(SensorKind::Accelerometer);
    EXPECT_TRUE(sensors()->TryGetReading(SensorKind::Accelerometer, untouched));
    sensors()->Stop(SensorKind::Accelerometer);
    untouched = SensorReading{1.0f, 1.0f, 1.0f, 1};
    EXPECT_FALSE(sensors()->TryGetReading(SensorKind::Accelerometer, untouched));
    EXPECT_EQ(untouched.X, 1.0f);
    EXPECT_FALSE(sensors()->TryGetReading(SensorKind::Gyroscope, untouched));
}

TEST_F(KeyboardAccelerometerTest, SwitchingIsRefusedWhileInUse)
{
    KeyboardAccelerometer::SetEnabled(true);
    KeyboardAccelerometer::SetEnabled(true);  // no change, never throws
    auto session = sensors()->OpenSensor(SensorKind::Accelerometer, nullptr);
    try {
        KeyboardAccelerometer::SetEnabled(false);
        FAIL() << "switched off under an open session";
    } catch (const System::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Stop the accelerometer before changing keyboard emulation.");
    }
    EXPECT_TRUE(KeyboardAccelerometer::IsEnabled());
    session.reset();

    sensors()->Start(SensorKind::Accelerometer);
    EXPECT_THROW(KeyboardAccelerometer::SetEnabled(false), System::InvalidOperationException);
    sensors()->Stop(SensorKind::Accelerometer);
    KeyboardAccelerometer::SetEnabled(false);
    EXPECT_FALSE(KeyboardAccelerometer::IsEnabled());
}

TEST_F(KeyboardAccelerometerTest, OnlyTheAccelerometerExistsAndOnlyWhileOn)
{
    EXPECT_TRUE(sensors()->GetSensors().empty());
    EXPECT_FALSE(sensors()->IsAvailable(SensorKind::Accelerometer));
    EXPECT_EQ(sensors()->OpenSensor(SensorKind::Accelerometer, nullptr), nullptr);
    KeyboardAccelerometer::SetEnabled(true);
    const auto listed = sensors()->GetSensors();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Id, 4294967295u);
    EXPECT_EQ(listed[0].Kind, SensorKind::Accelerometer);
    EXPECT_EQ(listed[0].Name, "Keyboard-emulated accelerometer");
    EXPECT_TRUE(sensors()->IsAvailable(SensorKind::Accelerometer));
    EXPECT_FALSE(sensors()->IsAvailable(SensorKind::Gyroscope));
    EXPECT_EQ(sensors()->OpenSensor(SensorKind::Gyroscope, nullptr), nullptr);
    EXPECT_EQ(sensors()->GetDisplayRotation(), 1u);
}

// A platform whose own sensor service is a real object.
class PlatformWithSensors : public Testing::FakePlatform {
public:
    IPlatformSensors* GetSensors() override { return &own; }
    Sdl3::Sdl3Sensors own{std::make_shared<std::recursive_mutex>()};
};

TEST_F(KeyboardAccelerometerTest, ResolvePicksTheEmulationOnlyForTheAccelerometer)
{
    PlatformWithSensors platform;
    EXPECT_EQ(KeyboardAccelerometer::Resolve(platform, SensorKind::Accelerometer), platform.GetSensors());
    KeyboardAccelerometer::SetEnabled(true);
    EXPECT_EQ(KeyboardAccelerometer::Resolve(platform, SensorKind::Accelerometer), sensors());
    EXPECT_EQ(KeyboardAccelerometer::Resolve(platform, SensorKind::Gyroscope), platform.GetSensors());
}

TEST_F(KeyboardAccelerometerTest, CallbacksMayCloseTheirSessionAndExceptionsLeaveUpdate)
{
    KeyboardAccelerometer::SetEnabled(true);
    std::unique_ptr<IPlatformSensorSession> closing;
    int closingCalls = 0;
    closing = sensors()->OpenSensor(SensorKind::Accelerometer, [&](const SensorReading&) {
        ++closingCalls;
        closing.reset();
    });
    KeyboardAccelerometer::Update(keys({}), true);
    KeyboardAccelerometer::Update(keys({}), true);
    EXPECT_EQ(closingCalls, 1);
    EXPECT_EQ(closing, nullptr);

    int laterCalls = 0;
    auto throwing = sensors()->OpenSensor(SensorKind::Accelerometer,
        [](const SensorReading&) { throw std::runtime_error("listener failed"); });
    auto later = sensors()->OpenSensor(
        SensorKind::Accelerometer, [&laterCalls](const SensorReading&) { ++laterCalls; });
    EXPECT_THROW(KeyboardAccelerometer::Update(keys({}), true), std::runtime_error);
    EXPECT_EQ(laterCalls, 0);
    throwing.reset();  // must not wait for a callback that has left
    KeyboardAccelerometer::Update(keys({}), true);
    EXPECT_EQ(laterCalls, 1);
}

}  // namespace
