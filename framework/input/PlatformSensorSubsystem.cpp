#include "framework/input/PlatformSensorSubsystem.h"

#include "framework/input/Accelerometer.h"
#include "framework/input/NativeDiagnosticSink.h"
#include "framework/input/ScopeExit.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/KeyboardAccelerometer.h"
#include "framework/platform/PlatformException.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

namespace Microsoft::Devices::Sensors::Detail {

namespace {

using VRA::Platform::KeyboardAccelerometer;
using VRA::Platform::PlatformSubsystem;

}  // namespace

template <typename TSensor>
bool PlatformSensorSubsystem<TSensor>::ProbeIsSupported(VRA::Platform::SensorKind kind)
{
    if (KeyboardAccelerometer::IsEnabled()) {
        return true;
    }
    VRA::Platform::IPlatform* platform = VRA::Platform::GetCurrentPlatform();
    VRA::Platform::IPlatformSensors* sensors = KeyboardAccelerometer::Resolve(*platform, kind);
    if (sensors == nullptr) {
        return false;
    }
    if (KeyboardAccelerometer::IsEnabled()) {
        return sensors->IsAvailable(kind);
    }
    try {
        platform->AcquireSubsystem(PlatformSubsystem::Sensor);
        const ScopeExit release([platform] { ReleaseSensorSubsystem(platform); });
        return sensors->IsAvailable(kind);
    } catch (const VRA::Platform::PlatformException&) {
        return false;
    }
}

template <typename TSensor>
bool PlatformSensorSubsystem<TSensor>::EnsureSessionLocked(VRA::Platform::SensorKind kind)
{
    if (failEventWatchRegistration_) {
        lastSessionError_ = "forced failure (SetEventWatchRegistrationFailureForTesting)";
        return false;
    }
    VRA::Platform::IPlatform* platform = VRA::Platform::GetCurrentPlatform();
    if (sessionPlatform_ != nullptr && sessionPlatform_ != platform) {
        lastSessionError_ = "sensor instances cannot span two selected platforms";
        return false;
    }
    if (sharedSession_) {
        return true;
    }
    VRA::Platform::IPlatformSensors* sensors = KeyboardAccelerometer::Resolve(*platform, kind);
    if (sensors == nullptr) {
        lastSessionError_ = "selected platform has no sensor service";
        return false;
    }
    std::unique_ptr<VRA::Platform::IPlatformSensorSession> session;
    try {
        session = sensors->OpenSensor(
            kind, [this](const VRA::Platform::SensorReading& reading) { OnPlatformReading(reading); });
    } catch (const std::exception& error) {
        lastSessionError_ = error.what();
        return false;
    } catch (...) {
        lastSessionError_ = "platform sensor session creation threw an unknown exception";
        return false;
    }
    if (!session) {
        lastSessionError_ = "no matching sensor could be opened";
        return false;
    }
    sharedSession_ = std::move(session);
    sessionPlatform_ = platform;
    return true;
}

template <typename TSensor>
void PlatformSensorSubsystem<TSensor>::OnPlatformReading(const VRA::Platform::SensorReading& reading)
{
    Registrations copy;
    {
        std::lock_guard lock(registryMutex_);
        copy = registrations_;
    }
    DispatchToInstances(copy, [&reading](TSensor& sensor) {
        sensor.ProcessSensorUpdateEvent(0, reading.X, reading.Y, reading.Z);
    });
}

template <typename TSensor>
void PlatformSensorSubsystem<TSensor>::DispatchToInstances(const Registrations& registrations, const Delivery& deliver)
{
    const std::thread::id self = std::this_thread::get_id();
    for (const Registration& registration : registrations) {
        TSensor* instance = nullptr;
        std::shared_ptr<std::vector<std::thread::id>> threads;
        {
            std::lock_guard lock(registryMutex_);
            instance = registration->instance;
            if (instance == nullptr) {
                continue;
            }
            threads = instance->dispatchingThreads_;
            threads->push_back(self);
        }
        const ScopeExit endDelivery([this, &threads] { EndDelivery(*threads); });
        try {
            deliver(*instance);
        } catch (const std::exception& error) {
            LogAndRecordDispatchException(error.what());
        } catch (...) {
            LogAndRecordDispatchException("non-std::exception value");
        }
    }
}

template <typename TSensor>
void PlatformSensorSubsystem<TSensor>::LogAndRecordDispatchException(const std::string& message)
{
    VRA::Platform::IPlatform* platform = nullptr;
    {
        std::lock_guard lock(registryMutex_);
        lastDispatchExceptionMessage_ = message;
        ++dispatchExceptionCount_;
        platform = sessionPlatform_;
    }
    NativeDiagnosticRecord record;
    record.PlatformName = platform != nullptr ? platform->GetName() : "Platform";
    record.Operation = "PlatformSensorSubsystem dispatch callback";
    record.NativeErrorCode = 0;
    record.Description = message;
    record.Timestamp = System::DateTimeOffset::getUtcNowProperty();
    record.SeverityLevel = 1;
    NativeDiagnosticSink::Record(std::move(record));
}

template <typename TSensor>
typename PlatformSensorSubsystem<TSensor>::Registration PlatformSensorSubsystem<TSensor>::FindRegistrationLocked(
    const TSensor* instance) const
{
    const auto found = std::find_if(registrations_.begin(), registrations_.end(),
        [instance](const Registration& registration) { return registration->instance == instance; });
    return found != registrations_.end() ? *found : nullptr;
}

template <typename TSensor>
bool PlatformSensorSubsystem<TSensor>::UnregisterLocked(const TSensor* instance)
{
    const Registration registration = FindRegistrationLocked(instance);
    if (!registration) {
        return false;
    }
    registration->instance = nullptr;
    registrations_.erase(std::find(registrations_.begin(), registrations_.end(), registration));
    return true;
}

template <typename TSensor>
std::unique_ptr<VRA::Platform::IPlatformSensorSession> PlatformSensorSubsystem<TSensor>::TakeIdleSessionLocked()
{
    if (!registrations_.empty()) {
        return nullptr;
    }
    sessionPlatform_ = nullptr;
    return std::move(sharedSession_);
}

template <typename TSensor>
void PlatformSensorSubsystem<TSensor>::EndDelivery(std::vector<std::thread::id>& threads) noexcept
{
    try {
        std::unique_lock lock(registryMutex_);
        const auto found = std::find(threads.begin(), threads.end(), std::this_thread::get_id());
        if (found != threads.end()) {
            threads.erase(found);
        }
        lock.unlock();
        dispatchFinished_.notify_all();
    } catch (const std::system_error&) {
        // The mutex could not be taken: nothing can be removed under it.
    }
}

template <typename TSensor>
void PlatformSensorSubsystem<TSensor>::ReleaseSensorSubsystem(VRA::Platform::IPlatform* platform) noexcept
{
    if (platform == nullptr) {
        return;
    }
    try {
        platform->ReleaseSubsystem(PlatformSubsystem::Sensor);
    } catch (...) {
        // The caller's own outcome matters more than a failed release.
    }
}

template class PlatformSensorSubsystem<Accelerometer>;

}  // namespace Microsoft::Devices::Sensors::Detail
