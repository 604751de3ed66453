#pragma once

#include "runtime/EventHandler.h"

#include <mutex>
#include <utility>

namespace System {
class Object;
}  // namespace System

namespace Microsoft::Devices::Sensors {

// An event of a sensor. Readings raise it on the thread that delivers them
// while the game adds and removes handlers on its own, so every use of the
// handler list is serialised here. Handlers run on a copy taken under the lock
// and called after it is released: a handler may subscribe, unsubscribe or
// raise again without deadlock.
template <typename TArgs>
class SensorEvent {
public:
    using Handler = typename System::EventHandler<TArgs>::Handler;

    SensorEvent() = default;
    SensorEvent(const SensorEvent&) = delete;
    SensorEvent& operator=(const SensorEvent&) = delete;

    unsigned long long Add(Handler handler)
    {
        std::lock_guard lock(mutex_);
        return event_.Add(std::move(handler));
    }

    void operator+=(Handler handler) { Add(std::move(handler)); }

    void Remove(unsigned long long token)
    {
        std::lock_guard lock(mutex_);
        event_.Remove(token);
    }

    // The handlers subscribed at this moment; later changes do not reach it.
    System::EventHandler<TArgs> Snapshot() const
    {
        std::lock_guard lock(mutex_);
        return event_;
    }

    void Raise(System::Object* sender, const TArgs& args) const { Snapshot().Raise(sender, args); }

private:
    mutable std::mutex mutex_;
    System::EventHandler<TArgs> event_;
};

}  // namespace Microsoft::Devices::Sensors
