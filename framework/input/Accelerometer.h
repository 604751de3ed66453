#pragma once

#include "framework/input/AccelerometerReading.h"
#include "framework/input/AccelerometerReadingEventArgs.h"
#include "framework/input/SensorBase.h"
#include "framework/input/SensorEvent.h"
#include "framework/input/SensorState.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace VRA::Platform {
class IPlatform;
enum class SensorKind : std::int32_t;
}  // namespace VRA::Platform

namespace Microsoft::Devices::Sensors {

class Accelerometer;

namespace Detail {
template <typename TSensor>
class PlatformSensorSubsystem;
}  // namespace Detail

// The device's accelerometer, or the keyboard's emulated one while that is on.
// At most 10 exist at once. All started accelerometers share one platform
// sensor session; readings arrive on the thread the session delivers them on
// and reach CurrentValue and the events at most once per TimeBetweenUpdates.
class Accelerometer : public SensorBase<AccelerometerReading> {
public:
    // Throws SensorFailedException when 10 accelerometers are alive.
    Accelerometer();
    ~Accelerometer() override;

    using SensorBase<AccelerometerReading>::Dispose;
    void Dispose(bool disposing) override;
    // Throws AccelerometerFailedException when already started or when no
    // sensor session can be opened.
    void Start() override;
    void Stop() override;

    SensorState getStateProperty() const;
    const std::string& GetTypeName() const override;

    void ProcessSensorUpdateEvent(long long sensorId, float x, float y, float z);
    // In metres per second squared; stored in units of standard gravity.
    void DispatchSensorReading(float x, float y, float z);

    SensorEvent<AccelerometerReadingEventArgs> ReadingChanged;

    static bool getIsSupportedProperty();
    static bool getKeyboardEmulationEnabledEXT();
    // Throws InvalidOperationException while any accelerometer is started.
    static void setKeyboardEmulationEnabledEXT(bool enabled);
    static Detail::PlatformSensorSubsystem<Accelerometer>& GetSubsystem();
    static VRA::Platform::SensorKind GetPlatformSensorKind();

    void SetStartedForTesting(bool started);
    void SetSupportedForTesting(bool supported);
    bool GetSubsystemHeldForTesting() const;
    void SetDisposalCleanupHookForTesting(std::function<void()> hook);
    // Readings delivered straight to this instance, without throttling; a
    // handler's exception reaches the caller.
    void InjectSyntheticSensorUpdate(float x, float y, float z);

    static void SetEventWatchRegistrationFailureForTesting(bool fail);
    static std::uint32_t GetDispatchExceptionCountForTesting();
    static std::string GetLastDispatchExceptionMessageForTesting();
    static void RegisterStartedInstanceForTesting(Accelerometer& instance);
    static void UnregisterStartedInstanceForTesting(Accelerometer& instance);
    static bool IsSensorConnectedForTesting(long long id);
    // Delivers to the registered ones among `instances`, without throttling.
    static void DispatchToInstancesForTesting(
        const std::vector<Accelerometer*>& instances, float x, float y, float z);

private:
    friend class Detail::PlatformSensorSubsystem<Accelerometer>;

    void ThrowIfDisposed() const;
    VRA::Platform::IPlatform* TakeHeldSubsystem();

    // Guarded by the subsystem's registry mutex.
    SensorState sensorState_ = SensorState::NotSupported;
    bool started_ = false;
    bool holdsSensorSubsystem_ = false;
    VRA::Platform::IPlatform* heldPlatform_ = nullptr;
    std::shared_ptr<std::vector<std::thread::id>> dispatchingThreads_;

    std::function<void()> disposalCleanupHook_;
};

}  // namespace Microsoft::Devices::Sensors
