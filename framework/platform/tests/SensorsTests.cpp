#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/Sdl3SensorSession.h"
#include "framework/platform/Sdl3Sensors.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace VRA::Platform;
using namespace VRA::Platform::Sdl3;

namespace {

// SDL2 offers no sensors here: these are the paths of a machine without any.
class Sdl3SensorsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Sdl::InitSubSystem(Sdl::INIT_SENSOR)) << Sdl::GetError(); }
    void TearDown() override { Sdl::QuitSubSystem(Sdl::INIT_SENSOR); }

    Sdl3Sensors sensors{std::make_shared<std::recursive_mutex>()};
};

TEST_F(Sdl3SensorsTest, WithoutSensorsNothingIsListedOpenedOrStarted)
{
    EXPECT_TRUE(sensors.GetSensors().empty());
    for (SensorKind kind : {SensorKind::Unknown, SensorKind::Accelerometer, SensorKind::GyroscopeRight,
             static_cast<SensorKind>(9)}) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_FALSE(sensors.IsAvailable(kind));
        EXPECT_EQ(sensors.OpenSensor(kind, [](const SensorReading&) {}), nullptr);
        EXPECT_EQ(sensors.OpenSensor(kind, nullptr), nullptr);
        try {
            sensors.Start(kind);
            ADD_FAILURE() << "started a sensor that does not exist";
        } catch (const PlatformNotSupportedException& e) {
            EXPECT_EQ(e.GetCapability(), PlatformCapability::Sensors);
        }
        SensorReading untouched{1.0f, 2.0f, 3.0f, 4};
        EXPECT_FALSE(sensors.TryGetReading(kind, untouched));
        EXPECT_EQ(untouched.X, 1.0f);
        EXPECT_EQ(untouched.TimestampNs, 4u);
        sensors.Stop(kind);  // never started: nothing happens
    }
    sensors.Deactivate();
}

TEST(Sdl3SensorsRotation, OrientationsMapToRotationCodes)
{
    const std::pair<int, std::uint32_t> cases[] = {{0, 0}, {1, 2}, {2, 4}, {3, 1}, {4, 3}, {5, 0}, {-1, 0}};
    for (const auto& [orientation, rotation] : cases) {
        EXPECT_EQ(Sdl3Sensors::ToRotation(orientation), rotation) << orientation;
    }
    Sdl3Sensors sensors{std::make_shared<std::recursive_mutex>()};
    EXPECT_EQ(sensors.GetDisplayRotation(), 0u) << "no video, no primary display";
}

TEST(Sdl3PlatformSensors, ServiceIsHandedOutWithoutStartingAnything)
{
    Sdl3Platform platform;
    IPlatformSensors* sensors = platform.GetSensors();
    ASSERT_NE(sensors, nullptr);
    EXPECT_EQ(sensors, platform.GetSensors());
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Sensor));
    platform.AcquireSubsystem(PlatformSubsystem::Sensor);
    platform.AcquireSubsystem(PlatformSubsystem::Sensor);
    platform.ReleaseSubsystem(PlatformSubsystem::Sensor);
    EXPECT_TRUE(platform.IsSubsystemInitialized(PlatformSubsystem::Sensor));
    platform.ReleaseSubsystem(PlatformSubsystem::Sensor);
    EXPECT_FALSE(platform.IsSubsystemInitialized(PlatformSubsystem::Sensor));
}

// The event watch of a session, driven with made-up sensor events.
class SensorSessionTest : public ::testing::Test {
protected:
    static constexpr Sdl::SensorID kSensor = 7;

    std::unique_ptr<Sdl3SensorSession> open(SensorCallback callback)
    {
        state = std::make_shared<Sdl3SensorSession::State>(nullptr, kSensor, std::move(callback),
            std::make_shared<std::recursive_mutex>());
        return std::make_unique<Sdl3SensorSession>(state, false);
    }

    static Sdl::Event update(Sdl::SensorID sensor, float x)
    {
        Sdl::Event event{};
        event.type = Sdl::EventType::SensorUpdate;
        event.sensor.which = sensor;
        event.sensor.data[0] = x;
        event.sensor.data[1] = 2.0f;
        event.sensor.data[2] = 3.0f;
        event.sensor.sensor_timestamp = 1234;
        return event;
    }

    void deliver(Sdl::Event event) { EXPECT_TRUE(Sdl3SensorSession::EventWatch(state.get(), &event)); }

    std::shared_ptr<Sdl3SensorSession::State> state;
};

TEST_F(SensorSessionTest, OnlyUpdatesOfItsOwnSensorReachTheCallback)
{
    std::vector<SensorReading> received;
    auto session = open([&received](const SensorReading& reading) { received.push_back(reading); });
    deliver(update(kSensor, 1.0f));
    deliver(update(kSensor + 1, 9.0f));
    Sdl::Event other{};
    other.type = Sdl::EventType::KeyDown;
    deliver(other);
    EXPECT_TRUE(Sdl3SensorSession::EventWatch(nullptr, &other));
    EXPECT_TRUE(Sdl3SensorSession::EventWatch(state.get(), nullptr));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].X, 1.0f);
    EXPECT_EQ(received[0].Z, 3.0f);
    EXPECT_EQ(received[0].TimestampNs, 1234u);

    SensorReading untouched{5.0f, 5.0f, 5.0f, 5};
    EXPECT_FALSE(session->TryGetReading(untouched)) << "no SDL sensor behind it";
    EXPECT_EQ(untouched.X, 5.0f);
}

TEST_F(SensorSessionTest, ThrowingCallbackDoesNotStopLaterUpdates)
{
    int calls = 0;
    auto session = open([&calls](const SensorReading&) {
        if (++calls == 1) {
            throw std::runtime_error("listener failed");
        }
    });
    deliver(update(kSensor, 1.0f));
    deliver(update(kSensor, 2.0f));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(state->threadsInCallback.empty());
}

TEST_F(SensorSessionTest, SessionClosedInsideItsCallbackDoesNotWaitForItself)
{
    std::unique_ptr<Sdl3SensorSession> session;
    int calls = 0;
    session = open([&](const SensorReading&) {
        ++calls;
        session.reset();
    });
    deliver(update(kSensor, 1.0f));
    EXPECT_EQ(session, nullptr);
    deliver(update(kSensor, 2.0f));  // closing: ignored
    EXPECT_EQ(calls, 1);
}

TEST_F(SensorSessionTest, ClosingWaitsForACallbackOnAnotherThread)
{
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    auto session = open([&](const SensorReading&) {
        entered = true;
        while (!release) {
            std::this_thread::yield();
        }
        finished = true;
    });
    std::thread sdlThread([this] { deliver(update(kSensor, 1.0f)); });
    while (!entered) {
        std::this_thread::yield();
    }
    std::thread releaser([&release] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    session.reset();
    EXPECT_TRUE(finished) << "the session closed while its callback still ran";
    sdlThread.join();
    releaser.join();
}

}  // namespace
