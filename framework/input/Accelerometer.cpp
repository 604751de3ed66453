#include "framework/input/Accelerometer.h"

#include "framework/input/AccelerometerFailedException.h"
#include "framework/input/PlatformSensorSubsystem.h"
#include "framework/input/ScopeExit.h"
#include "framework/input/SensorFailedException.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/KeyboardAccelerometer.h"
#include "framework/platform/PlatformException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace Microsoft::Devices::Sensors {

namespace {

using VRA::Platform::KeyboardAccelerometer;
using VRA::Platform::PlatformSubsystem;
using Subsystem = Detail::PlatformSensorSubsystem<Accelerometer>;

constexpr float kStandardGravity = 9.80665f;
constexpr std::int32_t kMaximumInstances = 10;

std::int64_t monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void throwStartFailure(const std::string& message)
{
    throw AccelerometerFailedException(message.c_str());
}

}  // namespace

Accelerometer::Accelerometer() : dispatchingThreads_(std::make_shared<std::vector<std::thread::id>>())
{
    setTimeBetweenUpdatesProperty(System::TimeSpan::FromTicks(2 * System::TimeSpan::TicksPerMillisecond));
    Subsystem& subsystem = GetSubsystem();
    {
        std::lock_guard lock(subsystem.registryMutex_);
        if (subsystem.liveInstances_ >= kMaximumInstances) {
            throw SensorFailedException(
                "The limit of 10 simultaneous instances of the Accelerometer class per application has been "
                "exceeded.");
        }
        ++subsystem.liveInstances_;
    }
    bool supported = false;
    try {
        supported = subsystem.ProbeIsSupported(GetPlatformSensorKind());
    } catch (...) {
        std::lock_guard lock(subsystem.registryMutex_);
        --subsystem.liveInstances_;
        throw;
    }
    {
        std::lock_guard lock(subsystem.registryMutex_);
        sensorState_ = supported ? SensorState::Initializing : SensorState::NotSupported;
    }
    std::lock_guard lock(instanceMutex_);
    supported_ = supported;
}

Accelerometer::~Accelerometer()
{
    // Dispose(false) only marks the instance disposed; it is still registered,
    // counted and holding its subsystem reference until Dispose(true) has run.
    bool disposing = false;
    {
        std::lock_guard lock(instanceMutex_);
        disposing = disposing_;
    }
    if (!disposing) {
        try {
            Dispose(true);
        } catch (...) {
            // Disposal has still unregistered and released this instance.
        }
    }
}

const std::string& Accelerometer::GetTypeName() const
{
    static const std::string name = "Microsoft.Devices.Sensors.Accelerometer";
    return name;
}

void Accelerometer::ThrowIfDisposed() const
{
    std::lock_guard lock(instanceMutex_);
    if (disposed_) {
        throw System::ObjectDisposedException("Accelerometer");
    }
}

SensorState Accelerometer::getStateProperty() const
{
    ThrowIfDisposed();
    Subsystem& subsystem = GetSubsystem();
    std::lock_guard lock(subsystem.registryMutex_);
    return sensorState_;
}

void Accelerometer::Start()
{
    ThrowIfDisposed();
    Subsystem& subsystem = GetSubsystem();
    std::unique_lock lock(subsystem.registryMutex_);
    if (started_) {
        throwStartFailure("Failed to start accelerometer data acquisition. Data acquisition already started.");
    }
    VRA::Platform::IPlatform* platform = VRA::Platform::GetCurrentPlatform();
    if (holdsSensorSubsystem_ && platform != heldPlatform_) {
        sensorState_ = SensorState::NotSupported;
        throwStartFailure("Failed to start accelerometer data acquisition: selected platform changed while this "
                          "sensor still owns its previous subsystem reference.");
    }
    bool acquiredHere = false;
    if (!holdsSensorSubsystem_ && !KeyboardAccelerometer::IsEnabled()) {
        try {
            platform->AcquireSubsystem(PlatformSubsystem::Sensor);
        } catch (const VRA::Platform::PlatformException& error) {
            sensorState_ = SensorState::NotSupported;
            throwStartFailure(error.what());
        }
        holdsSensorSubsystem_ = true;
        heldPlatform_ = platform;
        acquiredHere = true;
    }
    if (!subsystem.EnsureSessionLocked(GetPlatformSensorKind())) {
        sensorState_ = SensorState::NotSupported;
        if (acquiredHere) {
            Subsystem::ReleaseSensorSubsystem(TakeHeldSubsystem());
        }
        throwStartFailure("Failed to start accelerometer data acquisition: " + subsystem.lastSessionError_);
    }
    {
        std::lock_guard instanceLock(instanceMutex_);
        supported_ = true;
    }
    started_ = true;
    sensorState_ = SensorState::Ready;
    {
        std::lock_guard instanceLock(instanceMutex_);
        hasLastDispatch_ = false;
    }
    if (!subsystem.FindRegistrationLocked(this)) {
        auto registration = std::make_shared<Detail::DispatchRegistration<Accelerometer>>();
        registration->instance = this;
        subsystem.registrations_.push_back(std::move(registration));
    }
}

void Accelerometer::Stop()
{
    ThrowIfDisposed();
    Subsystem& subsystem = GetSubsystem();
    std::unique_ptr<VRA::Platform::IPlatformSensorSession> closing;
    {
        std::lock_guard lock(subsystem.registryMutex_);
        if (started_) {
            subsystem.UnregisterLocked(this);
        }
        started_ = false;
        sensorState_ = SensorState::Disabled;
        closing = subsystem.TakeIdleSessionLocked();
    }
    // Closing waits for deliveries on other threads, which take the registry mutex.
    closing.reset();
}

// With the registry mutex held; returns the platform whose reference the caller gives back.
VRA::Platform::IPlatform* Accelerometer::TakeHeldSubsystem()
{
    VRA::Platform::IPlatform* platform = holdsSensorSubsystem_ ? heldPlatform_ : nullptr;
    holdsSensorSubsystem_ = false;
    heldPlatform_ = nullptr;
    return platform;
}

void Accelerometer::Dispose(bool disposing)
{
    if (!disposing) {
        std::lock_guard lock(instanceMutex_);
        disposed_ = true;
        disposedSignal_.notify_all();
        return;
    }
    {
        std::unique_lock lock(instanceMutex_);
        if (disposing_) {
            disposedSignal_.wait(lock, [this] { return disposed_; });
            return;
        }
        disposing_ = true;
    }
    // A failing hook or Stop still ends with this instance disposed, unregistered,
    // uncounted and without its subsystem reference; the failure is passed on after.
    std::exception_ptr failure;
    try {
        if (disposalCleanupHook_) {
            disposalCleanupHook_();
        }
        bool started = false;
        {
            std::lock_guard lock(GetSubsystem().registryMutex_);
            started = started_;
        }
        if (started) {
            Stop();
        }
    } catch (...) {
        failure = std::current_exception();
    }

    Subsystem& subsystem = GetSubsystem();
    std::unique_ptr<VRA::Platform::IPlatformSensorSession> closing;
    VRA::Platform::IPlatform* heldPlatform = nullptr;
    {
        std::unique_lock lock(subsystem.registryMutex_);
        if (subsystem.UnregisterLocked(this)) {
            started_ = false;
            closing = subsystem.TakeIdleSessionLocked();
        }
        const std::thread::id self = std::this_thread::get_id();
        subsystem.dispatchFinished_.wait(lock, [this, self] {
            return std::all_of(dispatchingThreads_->begin(), dispatchingThreads_->end(),
                [self](std::thread::id id) { return id == self; });
        });
        --subsystem.liveInstances_;
        if (subsystem.liveInstances_ == 0) {
            for (const auto& registration : subsystem.registrations_) {
                registration->instance = nullptr;
            }
            subsystem.registrations_.clear();
        }
        heldPlatform = TakeHeldSubsystem();
    }
    closing.reset();
    Subsystem::ReleaseSensorSubsystem(heldPlatform);
    {
        std::lock_guard lock(instanceMutex_);
        disposed_ = true;
        disposedSignal_.notify_all();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void Accelerometer::ProcessSensorUpdateEvent(long long, float x, float y, float z)
{
    {
        std::lock_guard lock(instanceMutex_);
        if (disposed_) {
            return;
        }
    }
    {
        Subsystem& subsystem = GetSubsystem();
        std::lock_guard lock(subsystem.registryMutex_);
        if (!started_) {
            return;
        }
    }
    const std::int64_t now = monotonicNanoseconds();
    {
        std::lock_guard lock(instanceMutex_);
        const bool due = !hasLastDispatch_
            || (now - lastDispatchTime_) / 100 >= timeBetweenUpdates_.getTicksProperty();
        if (!due) {
            return;
        }
        hasLastDispatch_ = true;
        lastDispatchTime_ = now;
    }
    DispatchSensorReading(x, y, z);
}

void Accelerometer::DispatchSensorReading(float x, float y, float z)
{
    const AccelerometerReading reading(System::DateTimeOffset::getUtcNowProperty(),
        Microsoft::Xna::Framework::Vector3(x / kStandardGravity, y / kStandardGravity, z / kStandardGravity));
    // Handlers that a CurrentValueChanged handler adds or removes take effect from the next reading.
    const System::EventHandler<AccelerometerReadingEventArgs> readingChanged = ReadingChanged.Snapshot();
    const auto& acceleration = reading.getAccelerationProperty();
    const AccelerometerReadingEventArgs arguments(
        acceleration.X, acceleration.Y, acceleration.Z, reading.getTimestampProperty());
    {
        std::lock_guard lock(instanceMutex_);
        currentValue_ = reading;
        isDataValid_ = true;
    }
    CurrentValueChanged.Raise(this, SensorReadingEventArgs<AccelerometerReading>(reading));
    readingChanged.Raise(this, arguments);
}

bool Accelerometer::getIsSupportedProperty()
{
    return GetSubsystem().ProbeIsSupported(GetPlatformSensorKind());
}

bool Accelerometer::getKeyboardEmulationEnabledEXT()
{
    return KeyboardAccelerometer::IsEnabled();
}

void Accelerometer::setKeyboardEmulationEnabledEXT(bool enabled)
{
    Subsystem& subsystem = GetSubsystem();
    std::lock_guard lock(subsystem.registryMutex_);
    if (enabled == KeyboardAccelerometer::IsEnabled()) {
        return;
    }
    if (!subsystem.registrations_.empty()) {
        throw System::InvalidOperationException("Stop all accelerometers before changing keyboard emulation.");
    }
    KeyboardAccelerometer::SetEnabled(enabled);
}

Detail::PlatformSensorSubsystem<Accelerometer>& Accelerometer::GetSubsystem()
{
    static Subsystem subsystem;
    return subsystem;
}

VRA::Platform::SensorKind Accelerometer::GetPlatformSensorKind()
{
    return VRA::Platform::SensorKind::Accelerometer;
}

// ---- Test hooks ----

void Accelerometer::SetStartedForTesting(bool started)
{
    std::lock_guard lock(GetSubsystem().registryMutex_);
    started_ = started;
}

void Accelerometer::SetSupportedForTesting(bool supported)
{
    std::lock_guard lock(instanceMutex_);
    supported_ = supported;
}

bool Accelerometer::GetSubsystemHeldForTesting() const
{
    std::lock_guard lock(GetSubsystem().registryMutex_);
    return holdsSensorSubsystem_;
}

void Accelerometer::SetDisposalCleanupHookForTesting(std::function<void()> hook)
{
    disposalCleanupHook_ = std::move(hook);
}

void Accelerometer::InjectSyntheticSensorUpdate(float x, float y, float z)
{
    {
        std::lock_guard lock(instanceMutex_);
        if (disposed_) {
            return;
        }
    }
    Subsystem& subsystem = GetSubsystem();
    const std::shared_ptr<std::vector<std::thread::id>> threads = dispatchingThreads_;
    {
        std::lock_guard lock(subsystem.registryMutex_);
        if (!started_) {
            return;
        }
        threads->push_back(std::this_thread::get_id());
    }
    const Detail::ScopeExit end([&subsystem, &threads] { subsystem.EndDelivery(*threads); });
    DispatchSensorReading(x, y, z);
}

void Accelerometer::SetEventWatchRegistrationFailureForTesting(bool fail)
{
    Subsystem& subsystem = GetSubsystem();
    std::lock_guard lock(subsystem.registryMutex_);
    subsystem.failEventWatchRegistration_ = fail;
}

std::uint32_t Accelerometer::GetDispatchExceptionCountForTesting()
{
    Subsystem& subsystem = GetSubsystem();
    std::lock_guard lock(subsystem.registryMutex_);
    return subsystem.dispatchExceptionCount_;
}

std::string Accelerometer::GetLastDispatchExceptionMessageForTesting()
{
    Subsystem& subsystem = GetSubsystem();
    std::lock_guard lock(subsystem.registryMutex_);
    return subsystem.lastDispatchExceptionMessage_;
}

void Accelerometer::RegisterStartedInstanceForTesting(Accelerometer& instance)
{
    Subsystem& subsystem = GetSubsystem();
    std::lock_guard lock(subsystem.registryMutex_);
    if (!subsystem.FindRegistrationLocked(&instance)) {
        auto registration = std::make_shared<Detail::DispatchRegistration<Accelerometer>>();
        registration->instance = &instance;
        subsystem.registrations_.push_back(std::move(registration));
    }
}

void Accelerometer::UnregisterStartedInstanceForTesting(Accelerometer& instance)
{
    Subsystem& subsystem = GetSubsystem();
    std::lock_guard lock(subsystem.registryMutex_);
    subsystem.UnregisterLocked(&instance);
}

bool Accelerometer::IsSensorConnectedForTesting(long long id)
{
    VRA::Platform::IPlatform* platform = VRA::Platform::GetCurrentPlatform();
    VRA::Platform::IPlatformSensors* sensors = platform->GetSensors();
    if (sensors == nullptr) {
        return false;
    }
    try {
        platform->AcquireSubsystem(PlatformSubsystem::Sensor);
    } catch (const VRA::Platform::PlatformException&) {
        return false;
    }
    const Detail::ScopeExit release([platform] { Subsystem::ReleaseSensorSubsystem(platform); });
    try {
        const auto listed = sensors->GetSensors();
        return std::any_of(listed.begin(), listed.end(),
            [id](const VRA::Platform::SensorInfo& info) { return info.Id == static_cast<std::uint64_t>(id); });
    } catch (const VRA::Platform::PlatformException&) {
        return false;
    }
}

void Accelerometer::DispatchToInstancesForTesting(
    const std::vector<Accelerometer*>& instances, float x, float y, float z)
{
    Subsystem& subsystem = GetSubsystem();
    Subsystem::Registrations chosen;
    {
        std::lock_guard lock(subsystem.registryMutex_);
        for (Accelerometer* instance : instances) {
            if (auto registration = subsystem.FindRegistrationLocked(instance)) {
                chosen.push_back(std::move(registration));
            }
        }
    }
    subsystem.DispatchToInstances(chosen, [x, y, z](Accelerometer& sensor) { sensor.DispatchSensorReading(x, y, z); });
}

}  // namespace Microsoft::Devices::Sensors
