#include "framework/platform/Sdl3SensorSession.h"

#include "framework/platform/CallbackThreads.h"

namespace VRA::Platform::Sdl3 {

bool ReadSdlSensor(Sdl3SensorApi& api, Sdl::Sensor* sensor, SensorReading& out)
{
    float values[3] = {};
    if (!api.GetSensorData(sensor, values, 3)) {
        return false;
    }
    out = SensorReading{values[0], values[1], values[2], api.GetTicksNS()};
    return true;
}

Sdl3SensorSession::State::State(Sdl3SensorApi& api, Sdl::Sensor* sensor, Sdl::SensorID sensorId,
    SensorCallback callback, std::shared_ptr<std::recursive_mutex> serviceLock)
    : api(api), sensor(sensor), sensorId(sensorId), callback(std::move(callback)), serviceLock(std::move(serviceLock))
{
}

Sdl3SensorSession::State::~State()
{
    if (sensor == nullptr) {
        return;
    }
    const std::lock_guard lock(*serviceLock);
    api.CloseSensor(sensor);
}

Sdl3SensorSession::Sdl3SensorSession(std::shared_ptr<State> state, bool watching)
    : state_(std::move(state)), watching_(watching)
{
}

Sdl3SensorSession::~Sdl3SensorSession()
{
    std::shared_ptr<State> state = std::move(state_);
    if (state == nullptr) {
        return;
    }
    {
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    if (watching_) {
        state->api.RemoveEventWatch(EventWatch, state.get());
    }
    std::unique_lock lock(state->mutex);
    WaitForOtherCallbacks(lock, state->callbackExited, state->threadsInCallback);
}

bool Sdl3SensorSession::TryGetReading(SensorReading& out) const
{
    const std::shared_ptr<State> state = state_;
    if (state == nullptr) {
        return false;
    }
    const std::lock_guard lock(*state->serviceLock);
    return state->sensor != nullptr && ReadSdlSensor(state->api, state->sensor, out);
}

bool Sdl3SensorSession::EventWatch(void* userdata, Sdl::Event* event)
{
    if (userdata == nullptr || event == nullptr || event->type != Sdl::EventType::SensorUpdate) {
        return true;
    }
    auto* raw = static_cast<State*>(userdata);
    std::shared_ptr<State> state;
    {
        const std::lock_guard lock(raw->mutex);
        if (raw->closing || event->sensor.which != raw->sensorId) {
            return true;
        }
        state = raw->shared_from_this();
        state->threadsInCallback.push_back(std::this_thread::get_id());
    }
    const SensorReading reading{event->sensor.data[0], event->sensor.data[1], event->sensor.data[2],
        event->sensor.sensor_timestamp};
    try {
        if (state->callback) {
            state->callback(reading);
        }
    } catch (...) {
        // A failing listener must not unwind into SDL; the next update is delivered.
    }
    LeaveCallback(state->mutex, state->callbackExited, state->threadsInCallback);
    return true;
}

}  // namespace VRA::Platform::Sdl3
