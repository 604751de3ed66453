#pragma once

#include "framework/input/SensorEvent.h"
#include "framework/input/SensorReadingEventArgs.h"
#include "runtime/EventArgs.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Microsoft::Devices::Sensors {

namespace Detail {

[[noreturn]] void ThrowSensorNotSupported();
[[noreturn]] void ThrowSensorBaseDisposed();

}  // namespace Detail

// What every sensor shares: the latest reading, whether one has arrived, the
// minimum time between readings let through, disposal and the events. The
// state is guarded by instanceMutex_ and each event by its own lock, so
// readings may arrive on any thread while the game subscribes on its own.
template <typename TReading>
class SensorBase : public System::Object, public System::IDisposable {
public:
    SensorBase(const SensorBase&) = delete;
    SensorBase& operator=(const SensorBase&) = delete;
    ~SensorBase() override
    {
        std::lock_guard lock(instanceMutex_);
        if (!disposed_) {
            disposed_ = true;
            disposedSignal_.notify_all();
        }
    }

    virtual void Dispose(bool disposing)
    {
        (void)disposing;
        std::lock_guard lock(instanceMutex_);
        disposed_ = true;
        disposedSignal_.notify_all();
    }

    // A second call throws ObjectDisposedException.
    void Dispose() override
    {
        {
            std::lock_guard lock(instanceMutex_);
            if (disposed_) {
                Detail::ThrowSensorBaseDisposed();
            }
        }
        Dispose(true);
    }

    virtual void Start() = 0;
    virtual void Stop() = 0;

    // Throws InvalidOperationException on a sensor that is not supported.
    TReading getCurrentValueProperty() const
    {
        std::lock_guard lock(instanceMutex_);
        if (!supported_) {
            Detail::ThrowSensorNotSupported();
        }
        return currentValue_;
    }

    bool getIsDataValidProperty() const
    {
        std::lock_guard lock(instanceMutex_);
        return isDataValid_;
    }

    System::TimeSpan getTimeBetweenUpdatesProperty() const
    {
        std::lock_guard lock(instanceMutex_);
        return timeBetweenUpdates_;
    }

    void setTimeBetweenUpdatesProperty(const System::TimeSpan& value)
    {
        {
            std::lock_guard lock(instanceMutex_);
            if (value == timeBetweenUpdates_) {
                return;
            }
            timeBetweenUpdates_ = value;
        }
        TimeBetweenUpdatesChanged.Raise(this, System::EventArgs::Empty);
    }

    SensorEvent<System::EventArgs> TimeBetweenUpdatesChanged;
    SensorEvent<SensorReadingEventArgs<TReading>> CurrentValueChanged;

protected:
    SensorBase() = default;

    mutable std::mutex instanceMutex_;
    std::condition_variable disposedSignal_;
    bool disposed_ = false;
    bool disposing_ = false;
    bool isDataValid_ = false;
    bool supported_ = false;
    System::TimeSpan timeBetweenUpdates_;
    TReading currentValue_;
    bool hasLastDispatch_ = false;
    // Nanoseconds of a monotonic clock.
    std::int64_t lastDispatchTime_ = 0;
};

}  // namespace Microsoft::Devices::Sensors
