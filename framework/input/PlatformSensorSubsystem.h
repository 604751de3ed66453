#pragma once

#include "framework/platform/IPlatformSensors.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace VRA::Platform {
class IPlatform;
}  // namespace VRA::Platform

namespace Microsoft::Devices::Sensors::Detail {

// Points at a started sensor; cleared when the sensor stops, so a delivery
// working from an older copy of the list skips it.
template <typename TSensor>
struct DispatchRegistration {
    TSensor* instance = nullptr;
};

// What all sensors of one type share for the life of the process: the one
// platform session, the started instances it serves, the live count and what
// went wrong. registryMutex_ comes before any sensor's own mutex.
template <typename TSensor>
class PlatformSensorSubsystem {
public:
    using Registration = std::shared_ptr<DispatchRegistration<TSensor>>;
    using Registrations = std::vector<Registration>;
    using Delivery = std::function<void(TSensor&)>;

    bool ProbeIsSupported(VRA::Platform::SensorKind kind);
    // With registryMutex_ held; false leaves the reason in lastSessionError_.
    bool EnsureSessionLocked(VRA::Platform::SensorKind kind);
    // Serves each still-registered sensor of the list in order; what a
    // delivery throws is recorded and the next sensor is served.
    void DispatchToInstances(const Registrations& registrations, const Delivery& deliver);
    void LogAndRecordDispatchException(const std::string& message);

private:
    friend TSensor;

    void OnPlatformReading(const VRA::Platform::SensorReading& reading);
    // With registryMutex_ held.
    Registration FindRegistrationLocked(const TSensor* instance) const;
    bool UnregisterLocked(const TSensor* instance);
    // With registryMutex_ held: the session when no sensor is registered any more.
    std::unique_ptr<VRA::Platform::IPlatformSensorSession> TakeIdleSessionLocked();
    // Removes one entry of the calling thread and wakes a disposal waiting for it.
    void EndDelivery(std::vector<std::thread::id>& threads) noexcept;
    // Gives back one Sensor subsystem reference (none for a null platform); a failed release is ignored.
    static void ReleaseSensorSubsystem(VRA::Platform::IPlatform* platform) noexcept;

    std::mutex registryMutex_;
    std::condition_variable dispatchFinished_;
    std::string lastSessionError_;
    bool failEventWatchRegistration_ = false;
    std::string lastDispatchExceptionMessage_;
    std::uint32_t dispatchExceptionCount_ = 0;
    std::int32_t liveInstances_ = 0;
    Registrations registrations_;
    std::unique_ptr<VRA::Platform::IPlatformSensorSession> sharedSession_;
    VRA::Platform::IPlatform* sessionPlatform_ = nullptr;
};

}  // namespace Microsoft::Devices::Sensors::Detail
