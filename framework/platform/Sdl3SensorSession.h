#pragma once

#include "framework/platform/IPlatformSensors.h"
#include "framework/platform/Sdl3SensorApi.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace VRA::Platform::Sdl3 {

// One open SDL sensor pushing its updates to a callback through an SDL event
// watch. Closing waits for callbacks running on other threads.
class Sdl3SensorSession final : public IPlatformSensorSession {
public:
    struct State : std::enable_shared_from_this<State> {
        State(Sdl3SensorApi& api, Sdl::Sensor* sensor, Sdl::SensorID sensorId, SensorCallback callback,
            std::shared_ptr<std::recursive_mutex> serviceLock);
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State();

        Sdl3SensorApi& api;
        Sdl::Sensor* const sensor;
        const Sdl::SensorID sensorId;
        const SensorCallback callback;
        const std::shared_ptr<std::recursive_mutex> serviceLock;
        std::mutex mutex;
        std::condition_variable callbackExited;
        std::vector<std::thread::id> threadsInCallback;
        bool closing = false;
    };

    Sdl3SensorSession(std::shared_ptr<State> state, bool watching);
    Sdl3SensorSession(const Sdl3SensorSession&) = delete;
    Sdl3SensorSession& operator=(const Sdl3SensorSession&) = delete;
    ~Sdl3SensorSession() override;

    bool TryGetReading(SensorReading& out) const override;

    // Registered with SDL with the session's State as user data.
    static bool EventWatch(void* userdata, Sdl::Event* event);

private:
    std::shared_ptr<State> state_;
    bool watching_;
};

// Three values of an open sensor, stamped with SDL's clock.
bool ReadSdlSensor(Sdl3SensorApi& api, Sdl::Sensor* sensor, SensorReading& out);

}  // namespace VRA::Platform::Sdl3
