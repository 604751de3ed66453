#include "framework/input/Accelerometer.h"
#include "framework/input/AccelerometerFailedException.h"
#include "framework/input/NativeDiagnosticSink.h"
#include "framework/input/SensorFailedException.h"
#include "framework/input/tests/FakeInputPlatform.h"
#include "framework/platform/KeyboardAccelerometer.h"
#include "framework/platform/PlatformException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Microsoft::Devices::Sensors;
using Microsoft::Devices::Sensors::Detail::NativeDiagnosticSink;
using Microsoft::Xna::Framework::Vector3;
using VRA::Input::Testing::InputPlatformTest;
using VRA::Platform::PlatformSubsystem;

namespace {

constexpr float kGravity = 9.80665f;

class AccelerometerTest : public InputPlatformTest {
protected:
    void SetUp() override
    {
        InputPlatformTest::SetUp();
        NativeDiagnosticSink::ResetForTesting();
    }
    void TearDown() override
    {
        Accelerometer::SetEventWatchRegistrationFailureForTesting(false);
        VRA::Platform::KeyboardAccelerometer::SetEnabled(false);
        NativeDiagnosticSink::ResetForTesting();
        InputPlatformTest::TearDown();
    }

    int HeldSensorReferences() const
    {
        const auto found = platform.held.find(PlatformSubsystem::Sensor);
        return found != platform.held.end() ? found->second : 0;
    }

    // Lets every reading through, so that tests do not depend on the clock.
    static std::unique_ptr<Accelerometer> Started()
    {
        auto accelerometer = std::make_unique<Accelerometer>();
        accelerometer->setTimeBetweenUpdatesProperty(System::TimeSpan::Zero);
        accelerometer->Start();
        return accelerometer;
    }

    template <typename Exception>
    static std::string MessageOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const Exception& error) {
            return error.what();
        }
        return "(no exception)";
    }
};

TEST_F(AccelerometerTest, AtMostTenLiveInstances)
{
    std::vector<std::unique_ptr<Accelerometer>> live;
    for (int i = 0; i < 10; ++i) {
        live.push_back(std::make_unique<Accelerometer>());
    }
    EXPECT_EQ(MessageOf<SensorFailedException>([] { Accelerometer eleventh; }),
        "The limit of 10 simultaneous instances of the Accelerometer class per application has been exceeded.");
    live.back()->Dispose();
    EXPECT_NO_THROW(Accelerometer{});
    live.pop_back();
    EXPECT_NO_THROW(live.push_back(std::make_unique<Accelerometer>()));
    EXPECT_THROW(Accelerometer{}, SensorFailedException);
}

TEST_F(AccelerometerTest, ConstructorThatThrowsWhileProbingGivesItsPlaceBack)
{
    platform.sensors.onIsAvailable = [] { throw std::runtime_error("probe broke"); };
    for (int i = 0; i < 11; ++i) {
        EXPECT_THROW(Accelerometer{}, std::runtime_error);
    }
    EXPECT_EQ(HeldSensorReferences(), 0);
    platform.sensors.onIsAvailable = nullptr;
    std::vector<std::unique_ptr<Accelerometer>> live;
    for (int i = 0; i < 10; ++i) {
        live.push_back(std::make_unique<Accelerometer>());
    }
    EXPECT_THROW(Accelerometer{}, SensorFailedException);
}

TEST_F(AccelerometerTest, SupportFollowsThePlatformsSensors)
{
    EXPECT_TRUE(Accelerometer::getIsSupportedProperty());
    EXPECT_EQ(Accelerometer().getStateProperty(), SensorState::Initializing);
    EXPECT_EQ(HeldSensorReferences(), 0);

    platform.sensors.available = false;
    EXPECT_FALSE(Accelerometer::getIsSupportedProperty());
    Accelerometer unsupported;
    EXPECT_EQ(unsupported.getStateProperty(), SensorState::NotSupported);
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([&] { unsupported.getCurrentValueProperty(); }),
        "The sensor is not supported on this device. Check IsSupported before accessing CurrentValue.");

    platform.sensors.available = true;
    platform.failAcquireOf = {PlatformSubsystem::Sensor};
    EXPECT_FALSE(Accelerometer::getIsSupportedProperty());
    platform.failAcquireOf.clear();
    platform.hasSensors = false;
    EXPECT_FALSE(Accelerometer::getIsSupportedProperty());
}

TEST_F(AccelerometerTest, BeforeAnyReadingTheValueIsTheDefault)
{
    Accelerometer accelerometer;
    EXPECT_FALSE(accelerometer.getIsDataValidProperty());
    EXPECT_EQ(accelerometer.getCurrentValueProperty(), AccelerometerReading());
    EXPECT_EQ(accelerometer.getTimeBetweenUpdatesProperty().getTicksProperty(), 2 * System::TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(accelerometer.GetTypeName(), "Microsoft.Devices.Sensors.Accelerometer");
}

TEST_F(AccelerometerTest, ReadingsArriveInStandardGravity)
{
    const auto accelerometer = Started();
    EXPECT_EQ(accelerometer->getStateProperty(), SensorState::Ready);
    std::vector<AccelerometerReadingEventArgs> events;
    accelerometer->ReadingChanged += [&](System::Object*, const AccelerometerReadingEventArgs& args) {
        events.push_back(args);
    };
    for (const auto& [platformReading, expected] : std::vector<std::pair<Vector3, Vector3>>{
             {{0.0f, 0.0f, kGravity}, {0.0f, 0.0f, 1.0f}},
             {{-kGravity, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
             {{kGravity / 2, -kGravity * 2, 0.0f}, {0.5f, -2.0f, 0.0f}},
         }) {
        platform.sensors.Push(platformReading.X, platformReading.Y, platformReading.Z);
        EXPECT_EQ(accelerometer->getCurrentValueProperty().getAccelerationProperty(), expected);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().getXProperty(), double(expected.X));
        EXPECT_EQ(events.back().getYProperty(), double(expected.Y));
    }
    EXPECT_TRUE(accelerometer->getIsDataValidProperty());
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(AccelerometerTest, ReadingsCloserThanTheIntervalAreDroppedExceptTheFirstAfterStart)
{
    Accelerometer accelerometer;
    accelerometer.setTimeBetweenUpdatesProperty(System::TimeSpan::FromSeconds(60));
    int changes = 0;
    accelerometer.CurrentValueChanged += [&](System::Object*, const SensorReadingEventArgs<AccelerometerReading>&) {
        ++changes;
    };
    accelerometer.Start();
    platform.sensors.Push(kGravity, 0.0f, 0.0f);
    platform.sensors.Push(0.0f, kGravity, 0.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(accelerometer.getCurrentValueProperty().getAccelerationProperty(), Vector3(1.0f, 0.0f, 0.0f));

    accelerometer.Stop();
    accelerometer.Start();
    platform.sensors.Push(0.0f, 0.0f, kGravity);
    EXPECT_EQ(changes, 2);
}

TEST_F(AccelerometerTest, StartingTwiceIsRefused)
{
    const auto accelerometer = Started();
    EXPECT_EQ(MessageOf<AccelerometerFailedException>([&] { accelerometer->Start(); }),
        "Failed to start accelerometer data acquisition. Data acquisition already started.");
    EXPECT_EQ(accelerometer->getStateProperty(), SensorState::Ready);
}

TEST_F(AccelerometerTest, StopKeepsTheSubsystemReferenceAndClosesTheSession)
{
    const auto accelerometer = Started();
    EXPECT_TRUE(accelerometer->GetSubsystemHeldForTesting());
    EXPECT_EQ(platform.sensors.OpenSessions(), 1u);

    accelerometer->Stop();
    EXPECT_EQ(accelerometer->getStateProperty(), SensorState::Disabled);
    EXPECT_TRUE(accelerometer->GetSubsystemHeldForTesting());
    EXPECT_EQ(platform.sensors.OpenSessions(), 0u);

    accelerometer->Start();
    EXPECT_TRUE(accelerometer->GetSubsystemHeldForTesting());
    EXPECT_EQ(platform.sensors.opened, 2);
    EXPECT_EQ(HeldSensorReferences(), 1);

    accelerometer->Dispose();
    EXPECT_EQ(HeldSensorReferences(), 0);
    EXPECT_EQ(platform.sensors.OpenSessions(), 0u);
}

TEST_F(AccelerometerTest, StartedAccelerometersShareOneSession)
{
    const auto first = Started();
    const auto second = Started();
    EXPECT_EQ(platform.sensors.opened, 1);
    platform.sensors.Push(kGravity, 0.0f, 0.0f);
    EXPECT_TRUE(second->getIsDataValidProperty());
    first->Stop();
    EXPECT_EQ(platform.sensors.OpenSessions(), 1u);
    second->Stop();
    EXPECT_EQ(platform.sensors.OpenSessions(), 0u);
}

TEST_F(AccelerometerTest, StopOfAnAccelerometerNeverStartedOnlyDisables)
{
    Accelerometer accelerometer;
    EXPECT_NO_THROW(accelerometer.Stop());
    EXPECT_EQ(accelerometer.getStateProperty(), SensorState::Disabled);
}

struct StartFailureCase {
    const char* name;
    std::function<void(VRA::Input::Testing::FakeInputPlatform&)> arrange;
    std::string reason;
};

class AccelerometerStartFailureTest : public AccelerometerTest,
                                      public testing::WithParamInterface<StartFailureCase> {};

TEST_P(AccelerometerStartFailureTest, ReportsTheReasonAndGivesTheReferenceBack)
{
    Accelerometer accelerometer;
    GetParam().arrange(platform);
    EXPECT_EQ(MessageOf<AccelerometerFailedException>([&] { accelerometer.Start(); }),
        "Failed to start accelerometer data acquisition: " + GetParam().reason);
    EXPECT_EQ(accelerometer.getStateProperty(), SensorState::NotSupported);
    EXPECT_FALSE(accelerometer.GetSubsystemHeldForTesting());
    EXPECT_EQ(HeldSensorReferences(), 0);
}

INSTANTIATE_TEST_SUITE_P(Reasons, AccelerometerStartFailureTest,
    testing::Values(
        StartFailureCase{"ForcedFailure",
            [](auto&) { Accelerometer::SetEventWatchRegistrationFailureForTesting(true); },
            "forced failure (SetEventWatchRegistrationFailureForTesting)"},
        StartFailureCase{"NoSensorService", [](auto& p) { p.hasSensors = false; },
            "selected platform has no sensor service"},
        StartFailureCase{"NoSession", [](auto& p) { p.sensors.openInstead = [] { return nullptr; }; },
            "no matching sensor could be opened"},
        StartFailureCase{"StandardException",
            [](auto& p) {
                p.sensors.openInstead = []() -> std::unique_ptr<VRA::Platform::IPlatformSensorSession> {
                    throw std::runtime_error("watch refused");
                };
            },
            "watch refused"},
        StartFailureCase{"OtherException",
            [](auto& p) {
                p.sensors.openInstead = []() -> std::unique_ptr<VRA::Platform::IPlatformSensorSession> { throw 7; };
            },
            "platform sensor session creation threw an unknown exception"}),
    [](const testing::TestParamInfo<StartFailureCase>& info) { return info.param.name; });

TEST_F(AccelerometerTest, FailingToAcquireTheSubsystemReportsThePlatformsText)
{
    Accelerometer accelerometer;
    platform.failAcquireOf = {PlatformSubsystem::Sensor};
    const std::string expected =
        VRA::Platform::PlatformException("AcquireSubsystem(" + ToString(PlatformSubsystem::Sensor) + ")",
            "scripted failure")
            .what();
    EXPECT_EQ(MessageOf<AccelerometerFailedException>([&] { accelerometer.Start(); }), expected);
    EXPECT_EQ(accelerometer.getStateProperty(), SensorState::NotSupported);
}

TEST_F(AccelerometerTest, AFailedStartKeepsAReferenceItDidNotTake)
{
    const auto accelerometer = Started();
    accelerometer->Stop();
    Accelerometer::SetEventWatchRegistrationFailureForTesting(true);
    EXPECT_THROW(accelerometer->Start(), AccelerometerFailedException);
    EXPECT_TRUE(accelerometer->GetSubsystemHeldForTesting());
    EXPECT_EQ(HeldSensorReferences(), 1);
}

TEST_F(AccelerometerTest, InstancesCannotSpanTwoPlatforms)
{
    const auto first = Started();
    VRA::Input::Testing::FakeInputPlatform other;
    VRA::Platform::SetCurrentPlatform(&other);

    Accelerometer second;
    EXPECT_EQ(MessageOf<AccelerometerFailedException>([&] { second.Start(); }),
        "Failed to start accelerometer data acquisition: sensor instances cannot span two selected platforms");
    EXPECT_EQ(other.held[PlatformSubsystem::Sensor], 0);

    first->Stop();
    EXPECT_EQ(MessageOf<AccelerometerFailedException>([&] { first->Start(); }),
        "Failed to start accelerometer data acquisition: selected platform changed while this sensor still owns "
        "its previous subsystem reference.");
    EXPECT_EQ(first->getStateProperty(), SensorState::NotSupported);
    EXPECT_TRUE(first->GetSubsystemHeldForTesting());

    first->Dispose();
    EXPECT_EQ(HeldSensorReferences(), 0);
    VRA::Platform::SetCurrentPlatform(&platform);
}

TEST_F(AccelerometerTest, KeyboardEmulationReplacesThePlatformSensor)
{
    Accelerometer::setKeyboardEmulationEnabledEXT(true);
    EXPECT_TRUE(Accelerometer::getKeyboardEmulationEnabledEXT());
    platform.hasSensors = false;
    EXPECT_TRUE(Accelerometer::getIsSupportedProperty());

    auto accelerometer = std::make_unique<Accelerometer>();
    EXPECT_EQ(accelerometer->getStateProperty(), SensorState::Initializing);
    accelerometer->setTimeBetweenUpdatesProperty(System::TimeSpan::Zero);
    accelerometer->Start();
    EXPECT_FALSE(accelerometer->GetSubsystemHeldForTesting());
    EXPECT_TRUE(platform.calls.empty());

    VRA::Platform::KeyboardSnapshot keys;
    keys.keys = {39};  // Right arrow: tilted 45 degrees
    VRA::Platform::KeyboardAccelerometer::Update(keys, true);
    const Vector3 tilt = accelerometer->getCurrentValueProperty().getAccelerationProperty();
    EXPECT_NEAR(tilt.X, 0.70710677f, 1e-6f);
    EXPECT_NEAR(tilt.Z, -0.70710677f, 1e-6f);

    EXPECT_NO_THROW(Accelerometer::setKeyboardEmulationEnabledEXT(true));
    EXPECT_EQ(MessageOf<System::InvalidOperationException>([] { Accelerometer::setKeyboardEmulationEnabledEXT(false); }),
        "Stop all accelerometers before changing keyboard emulation.");
    accelerometer->Stop();
    Accelerometer::setKeyboardEmulationEnabledEXT(false);
    EXPECT_FALSE(Accelerometer::getKeyboardEmulationEnabledEXT());
}

TEST_F(AccelerometerTest, AThrowingReadingHandlerIsRecordedAndTheNextInstanceStillServed)
{
    const auto first = Started();
    const auto second = Started();
    first->ReadingChanged += [](System::Object*, const AccelerometerReadingEventArgs&) {
        throw std::runtime_error("handler broke");
    };
    const auto before = Accelerometer::GetDispatchExceptionCountForTesting();

    platform.sensors.Push(kGravity, 0.0f, 0.0f);
    EXPECT_TRUE(second->getIsDataValidProperty());
    EXPECT_EQ(Accelerometer::GetDispatchExceptionCountForTesting(), before + 1);
    EXPECT_EQ(Accelerometer::GetLastDispatchExceptionMessageForTesting(), "handler broke");
    const auto record = NativeDiagnosticSink::GetLastRecordForTesting();
    EXPECT_EQ(record.Description, "handler broke");
    EXPECT_EQ(record.Operation, "PlatformSensorSubsystem dispatch callback");
    EXPECT_EQ(record.PlatformName, "Fake");
}

TEST_F(AccelerometerTest, AThrowingValueHandlerSkipsReadingChangedButKeepsTheValue)
{
    const auto accelerometer = Started();
    accelerometer->CurrentValueChanged +=
        [](System::Object*, const SensorReadingEventArgs<AccelerometerReading>&) { throw 1; };
    bool readingChanged = false;
    accelerometer->ReadingChanged += [&](System::Object*, const AccelerometerReadingEventArgs&) {
        readingChanged = true;
    };
    platform.sensors.Push(0.0f, kGravity, 0.0f);
    EXPECT_FALSE(readingChanged);
    EXPECT_EQ(accelerometer->getCurrentValueProperty().getAccelerationProperty(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(Accelerometer::GetLastDispatchExceptionMessageForTesting(), "non-std::exception value");
}

TEST_F(AccelerometerTest, AHandlerMayDisposeItsOwnAccelerometer)
{
    const auto accelerometer = Started();
    accelerometer->ReadingChanged += [&](System::Object*, const AccelerometerReadingEventArgs&) {
        accelerometer->Dispose();
    };
    platform.sensors.Push(kGravity, 0.0f, 0.0f);
    EXPECT_THROW(accelerometer->getStateProperty(), System::ObjectDisposedException);
    EXPECT_EQ(HeldSensorReferences(), 0);
    EXPECT_EQ(platform.sensors.OpenSessions(), 0u);
    Accelerometer::DispatchToInstancesForTesting({accelerometer.get()}, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(accelerometer->getCurrentValueProperty().getAccelerationProperty(), Vector3(1.0f, 0.0f, 0.0f));
}

TEST_F(AccelerometerTest, DisposingTwiceThrowsAndDeletingDoesNotDisposeAgain)
{
    auto accelerometer = std::make_unique<Accelerometer>();
    int hookCalls = 0;
    accelerometer->SetDisposalCleanupHookForTesting([&] { ++hookCalls; });
    accelerometer->Dispose();
    try {
        accelerometer->Dispose();
        ADD_FAILURE() << "no exception";
    } catch (const System::ObjectDisposedException& error) {
        EXPECT_EQ(error.getObjectNameProperty(), "SensorBase");
    }
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { accelerometer->Start(); }, [&] { accelerometer->Stop(); },
             [&] { accelerometer->getStateProperty(); }}) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const System::ObjectDisposedException& error) {
            EXPECT_EQ(error.getObjectNameProperty(), "Accelerometer");
        }
    }
    accelerometer.reset();
    EXPECT_EQ(hookCalls, 1);
}

// A failing clean-up is passed on, but the accelerometer still ends
// unregistered, uncounted and without its subsystem reference.
TEST_F(AccelerometerTest, AFailingDisposalHookStillReleasesEverything)
{
    auto accelerometer = Started();
    accelerometer->SetDisposalCleanupHookForTesting([] { throw std::runtime_error("hook broke"); });
    EXPECT_THROW(accelerometer->Dispose(), std::runtime_error);
    EXPECT_EQ(HeldSensorReferences(), 0);
    EXPECT_EQ(platform.sensors.OpenSessions(), 0u);
    accelerometer.reset();
    platform.sensors.Push(kGravity, 0.0f, 0.0f);
    std::vector<std::unique_ptr<Accelerometer>> live;
    for (int i = 0; i < 10; ++i) {
        live.push_back(std::make_unique<Accelerometer>());
    }
    EXPECT_THROW(Accelerometer{}, SensorFailedException);
}

// Dispose(false) only marks the accelerometer disposed: deleting it must still
// unregister it, or the next reading would reach freed memory.
TEST_F(AccelerometerTest, DeletingAfterDisposeFalseStillReleasesEverything)
{
    auto accelerometer = Started();
    accelerometer->Dispose(false);
    accelerometer.reset();
    EXPECT_EQ(HeldSensorReferences(), 0);
    EXPECT_EQ(platform.sensors.OpenSessions(), 0u);
    platform.sensors.Push(kGravity, 0.0f, 0.0f);

    EXPECT_NO_THROW(Accelerometer::setKeyboardEmulationEnabledEXT(true));
    Accelerometer::setKeyboardEmulationEnabledEXT(false);
    std::vector<std::unique_ptr<Accelerometer>> live;
    for (int i = 0; i < 10; ++i) {
        live.push_back(std::make_unique<Accelerometer>());
    }
    EXPECT_THROW(Accelerometer{}, SensorFailedException);
}

// ReadingChanged is taken before CurrentValueChanged runs, so a change made by
// a CurrentValueChanged handler counts from the next reading.
TEST_F(AccelerometerTest, ReadingChangedCallsTheHandlersPresentWhenTheReadingArrived)
{
    const auto accelerometer = Started();
    std::vector<std::string> calls;
    const auto removed = accelerometer->ReadingChanged.Add(
        [&](System::Object*, const AccelerometerReadingEventArgs& args) {
            calls.push_back("removed " + std::to_string(int(args.getXProperty())));
        });
    bool changed = false;
    accelerometer->CurrentValueChanged += [&](System::Object*, const SensorReadingEventArgs<AccelerometerReading>&) {
        if (changed) {
            return;
        }
        changed = true;
        accelerometer->ReadingChanged.Remove(removed);
        accelerometer->ReadingChanged += [&](System::Object*, const AccelerometerReadingEventArgs& args) {
            calls.push_back("added " + std::to_string(int(args.getXProperty())));
        };
    };
    platform.sensors.Push(kGravity, 0.0f, 0.0f);
    platform.sensors.Push(2 * kGravity, 0.0f, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"removed 1", "added 2"}));
}

// Readings raise the events on the sensor's thread while the game subscribes
// and unsubscribes on its own.
TEST_F(AccelerometerTest, HandlersMayChangeWhileReadingsArriveOnAnotherThread)
{
    const auto accelerometer = Started();
    std::atomic<int> values = 0;
    std::atomic<int> readings = 0;
    accelerometer->CurrentValueChanged +=
        [&](System::Object*, const SensorReadingEventArgs<AccelerometerReading>&) { ++values; };
    accelerometer->ReadingChanged += [&](System::Object*, const AccelerometerReadingEventArgs&) { ++readings; };

    constexpr int kReadings = 3000;
    std::atomic<bool> delivered = false;
    std::thread sensor([&] {
        for (int i = 0; i < kReadings; ++i) {
            platform.sensors.Push(kGravity, 0.0f, 0.0f);
            accelerometer->setTimeBetweenUpdatesProperty(System::TimeSpan::FromTicks(i % 2));
        }
        delivered = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::atomic<int> transient = 0;
    const std::string padding(64, 'x');  // keeps the handlers out of std::function's inline buffer
    while (!delivered && std::chrono::steady_clock::now() < deadline) {
        const auto value = accelerometer->CurrentValueChanged.Add(
            [&, padding](System::Object*, const SensorReadingEventArgs<AccelerometerReading>&) { ++transient; });
        const auto reading = accelerometer->ReadingChanged.Add(
            [&, padding](System::Object*, const AccelerometerReadingEventArgs&) { ++transient; });
        const auto interval = accelerometer->TimeBetweenUpdatesChanged.Add(
            [&, padding](System::Object*, const System::EventArgs&) { ++transient; });
        accelerometer->CurrentValueChanged.Remove(value);
        accelerometer->ReadingChanged.Remove(reading);
        accelerometer->TimeBetweenUpdatesChanged.Remove(interval);
    }
    sensor.join();
    EXPECT_TRUE(delivered);
    EXPECT_GT(values.load(), 0);
    EXPECT_EQ(values.load(), readings.load());
}

TEST_F(AccelerometerTest, TestDispatchReachesOnlyRegisteredInstancesWithoutThrottling)
{
    auto registered = std::make_unique<Accelerometer>();
    Accelerometer unregistered;
    Accelerometer::RegisterStartedInstanceForTesting(*registered);
    Accelerometer::DispatchToInstancesForTesting({&unregistered, registered.get()}, kGravity, 0.0f, 0.0f);
    Accelerometer::DispatchToInstancesForTesting({registered.get()}, 0.0f, kGravity, 0.0f);
    EXPECT_FALSE(unregistered.getIsDataValidProperty());
    EXPECT_EQ(registered->getCurrentValueProperty().getAccelerationProperty(), Vector3(0.0f, 1.0f, 0.0f));

    Accelerometer::UnregisterStartedInstanceForTesting(*registered);
    Accelerometer::DispatchToInstancesForTesting({registered.get()}, 0.0f, 0.0f, kGravity);
    EXPECT_EQ(registered->getCurrentValueProperty().getAccelerationProperty(), Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(AccelerometerTest, SyntheticUpdatesReachOnlyAStartedInstanceAndPassHandlerFailures)
{
    Accelerometer accelerometer;
    accelerometer.InjectSyntheticSensorUpdate(kGravity, 0.0f, 0.0f);
    EXPECT_FALSE(accelerometer.getIsDataValidProperty());
    accelerometer.SetStartedForTesting(true);
    accelerometer.InjectSyntheticSensorUpdate(kGravity, 0.0f, 0.0f);
    EXPECT_TRUE(accelerometer.getIsDataValidProperty());
    accelerometer.ReadingChanged += [](System::Object*, const AccelerometerReadingEventArgs&) {
        throw std::runtime_error("passed on");
    };
    EXPECT_THROW(accelerometer.InjectSyntheticSensorUpdate(0.0f, 0.0f, 0.0f), std::runtime_error);
    accelerometer.SetStartedForTesting(false);
}

TEST_F(AccelerometerTest, SensorConnectionIsLookedUpOnThePlatformsOwnService)
{
    platform.sensors.sensors = {{7, VRA::Platform::SensorKind::Accelerometer, "a"}};
    EXPECT_TRUE(Accelerometer::IsSensorConnectedForTesting(7));
    EXPECT_FALSE(Accelerometer::IsSensorConnectedForTesting(8));
    EXPECT_EQ(HeldSensorReferences(), 0);
    platform.failAcquireOf = {PlatformSubsystem::Sensor};
    EXPECT_FALSE(Accelerometer::IsSensorConnectedForTesting(7));
}

// A reading delivered on another thread keeps the accelerometer alive until
// the delivery has returned.
TEST_F(AccelerometerTest, DisposalWaitsForADeliveryOnAnotherThread)
{
    auto accelerometer = Started();
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    accelerometer->ReadingChanged += [&](System::Object*, const AccelerometerReadingEventArgs&) {
        entered.set_value();
        released.wait();
    };
    std::thread delivery([&] { platform.sensors.Push(kGravity, 0.0f, 0.0f); });
    entered.get_future().wait();

    std::atomic<bool> disposed = false;
    std::thread disposal([&] {
        accelerometer->Dispose();
        disposed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(disposed);
    release.set_value();
    delivery.join();
    disposal.join();
    EXPECT_TRUE(disposed);
}

}  // namespace
