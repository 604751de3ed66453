#include "framework/platform/PlatformException.h"
#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/platform/Sdl3Platform.h"
#include "framework/platform/Sdl3SensorSession.h"
#include "framework/platform/Sdl3Sensors.h"
#include "framework/platform/sdl3compat/SdlInit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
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

// Sensors SDL2 cannot simulate: scripted sensors behind the SDL calls.
class FakeSensorApi final : public Sdl3SensorApi {
public:
    std::vector<std::pair<Sdl::SensorID, int>> sensors;  // id and SDL type, in SDL's order
    std::map<Sdl::Sensor*, Sdl::SensorID> open;
    int opens = 0;
    bool failOpen = false;
    bool failWatch = false;
    std::set<void*> watches;
    Sdl::EventFilter filter = nullptr;
    int orientation = 0;
    Sdl::DisplayID display = 1;

    std::vector<Sdl::SensorID> GetSensors() override
    {
        std::vector<Sdl::SensorID> ids;
        for (const auto& [id, type] : sensors) {
            ids.push_back(id);
        }
        return ids;
    }
    int GetSensorTypeForID(Sdl::SensorID id) override
    {
        for (const auto& [listed, type] : sensors) {
            if (listed == id) {
                return type;
            }
        }
        return -1;
    }
    const char* GetSensorNameForID(Sdl::SensorID) override { return "Sensor"; }
    Sdl::Sensor* OpenSensor(Sdl::SensorID id) override
    {
        if (failOpen) {
            Sdl::SetError("device busy");
            return nullptr;
        }
        auto* sensor = reinterpret_cast<Sdl::Sensor*>(static_cast<std::uintptr_t>(0x1000 + 16 * ++opens));
        open[sensor] = id;
        return sensor;
    }
    void CloseSensor(Sdl::Sensor* sensor) override
    {
        EXPECT_EQ(open.erase(sensor), 1u) << "closed a sensor that is not open";
    }
    bool GetSensorData(Sdl::Sensor* sensor, float* data, int count) override
    {
        EXPECT_EQ(count, 3);
        data[0] = static_cast<float>(open.at(sensor));
        data[1] = 0.5f;
        data[2] = -9.5f;
        return true;
    }
    std::uint64_t GetTicksNS() override { return 42; }
    bool AddEventWatch(Sdl::EventFilter watch, void* userdata) override
    {
        if (failWatch) {
            Sdl::SetError("no watch");
            return false;
        }
        filter = watch;
        watches.insert(userdata);
        return true;
    }
    void RemoveEventWatch(Sdl::EventFilter, void* userdata) override { watches.erase(userdata); }
    Sdl::DisplayID GetPrimaryDisplay() override { return display; }
    int GetCurrentDisplayOrientation(Sdl::DisplayID) override { return orientation; }
};

class ScriptedSensorsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        sensors.reset();
        EXPECT_TRUE(api.open.empty()) << "a sensor was left open";
        EXPECT_TRUE(api.watches.empty()) << "an event watch was left registered";
    }

    FakeSensorApi api;
    std::unique_ptr<Sdl3Sensors> sensors = std::make_unique<Sdl3Sensors>(std::make_shared<std::recursive_mutex>(), api);
};

TEST_F(ScriptedSensorsTest, KindsFindTheFirstSensorOfTheirSdlType)
{
    api.sensors = {{5, 0}, {6, 2}, {7, 1}, {8, 1}, {9, 12}};
    EXPECT_FALSE(sensors->IsAvailable(SensorKind::Unknown)) << "never asked of SDL";
    EXPECT_TRUE(sensors->IsAvailable(static_cast<SensorKind>(9))) << "looked up as SDL's unknown type";
    EXPECT_TRUE(sensors->IsAvailable(SensorKind::Gyroscope));
    EXPECT_FALSE(sensors->IsAvailable(SensorKind::GyroscopeLeft));
    const auto listed = sensors->GetSensors();
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(listed[2].Id, 7u);
    EXPECT_EQ(listed[2].Kind, SensorKind::Accelerometer);
    EXPECT_EQ(listed[4].Kind, SensorKind::Unknown);

    sensors->Start(SensorKind::Accelerometer);
    sensors->Start(SensorKind::Accelerometer);
    EXPECT_EQ(api.opens, 1) << "a started kind keeps its sensor";
    SensorReading reading;
    ASSERT_TRUE(sensors->TryGetReading(SensorKind::Accelerometer, reading));
    EXPECT_EQ(reading.X, 7.0f) << "the first accelerometer in SDL's order";
    EXPECT_EQ(reading.Z, -9.5f);
    EXPECT_EQ(reading.TimestampNs, 42u);
    sensors->Stop(SensorKind::Accelerometer);
    EXPECT_TRUE(api.open.empty());
    EXPECT_FALSE(sensors->TryGetReading(SensorKind::Accelerometer, reading));
}

TEST_F(ScriptedSensorsTest, DeactivateClosesStartedSensorsButNotSessions)
{
    api.sensors = {{7, 1}, {8, 2}};
    sensors->Start(SensorKind::Accelerometer);
    sensors->Start(SensorKind::Gyroscope);
    auto session = sensors->OpenSensor(SensorKind::Accelerometer, nullptr);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(api.open.size(), 3u);
    sensors->Deactivate();
    EXPECT_EQ(api.open.size(), 1u);
    SensorReading reading;
    EXPECT_TRUE(session->TryGetReading(reading));
    sensors.reset();
    EXPECT_TRUE(session->TryGetReading(reading)) << "a session outlives its service";
    session.reset();
}

TEST_F(ScriptedSensorsTest, SessionsWatchOnlyWithACallback)
{
    api.sensors = {{7, 1}};
    auto quiet = sensors->OpenSensor(SensorKind::Accelerometer, nullptr);
    ASSERT_NE(quiet, nullptr);
    EXPECT_TRUE(api.watches.empty());

    std::vector<float> received;
    auto listening = sensors->OpenSensor(SensorKind::Accelerometer,
        [&received](const SensorReading& reading) { received.push_back(reading.X); });
    ASSERT_NE(listening, nullptr);
    ASSERT_EQ(api.watches.size(), 1u);
    Sdl::Event event{};
    event.type = Sdl::EventType::SensorUpdate;
    event.sensor.which = 7;
    event.sensor.data[0] = 1.5f;
    EXPECT_TRUE(api.filter(*api.watches.begin(), &event));
    EXPECT_EQ(received, std::vector<float>{1.5f});
    listening.reset();
    EXPECT_TRUE(api.watches.empty());
    EXPECT_EQ(api.open.size(), 1u);
    quiet.reset();
}

TEST_F(ScriptedSensorsTest, FailuresToOpenOrWatchAreReported)
{
    api.sensors = {{7, 1}};
    api.failWatch = true;
    try {
        sensors->OpenSensor(SensorKind::Accelerometer, [](const SensorReading&) {});
        FAIL() << "a session without its watch was handed out";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "Sensors::OpenSensor");
        EXPECT_EQ(e.GetDetail(), "no watch");
    }
    EXPECT_TRUE(api.open.empty()) << "the sensor opened for it is closed again";

    api.failOpen = true;
    EXPECT_EQ(sensors->OpenSensor(SensorKind::Accelerometer, nullptr), nullptr);
    try {
        sensors->Start(SensorKind::Accelerometer);
        FAIL() << "started a sensor that did not open";
    } catch (const PlatformNotSupportedException&) {
        FAIL() << "the sensor exists; it failed to open";
    } catch (const PlatformException& e) {
        EXPECT_EQ(e.GetOperation(), "Sensors::Start");
        EXPECT_EQ(e.GetDetail(), "device busy");
    }
}

TEST_F(ScriptedSensorsTest, DisplayRotationFollowsThePrimaryDisplay)
{
    api.orientation = 3;
    EXPECT_EQ(sensors->GetDisplayRotation(), 1u);
    api.orientation = 9;
    EXPECT_EQ(sensors->GetDisplayRotation(), 0u);
    api.orientation = 1;
    api.display = 0;
    EXPECT_EQ(sensors->GetDisplayRotation(), 0u);
}

// The event watch of a session, driven with made-up sensor events.
class SensorSessionTest : public ::testing::Test {
protected:
    static constexpr Sdl::SensorID kSensor = 7;

    std::unique_ptr<Sdl3SensorSession> open(SensorCallback callback)
    {
        state = std::make_shared<Sdl3SensorSession::State>(Sdl3SensorApi::System(), nullptr, kSensor,
            std::move(callback), std::make_shared<std::recursive_mutex>());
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
