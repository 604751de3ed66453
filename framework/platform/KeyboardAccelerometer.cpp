#include "framework/platform/KeyboardAccelerometer.h"

#include "framework/platform/ArrowKeyCodes.h"
#include "framework/platform/CallbackThreads.h"
#include "framework/platform/IPlatform.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace VRA::Platform {

namespace {

constexpr float kStandardGravity = 9.80665f;
constexpr std::uint64_t kEmulatedSensorId = 0xFFFFFFFFu;
constexpr std::uint32_t kPortrait = 1;
constexpr const char* kBusyMessage = "Stop the accelerometer before changing keyboard emulation.";

constexpr SensorReading kResting{0.0f, 0.0f, -kStandardGravity, 0};

struct Stream {
    std::mutex mutex;
    std::condition_variable callbackExited;
    bool closing = false;
    SensorCallback callback;
    std::vector<std::thread::id> threadsInCallback;
    SensorReading latest;
};

class Session final : public IPlatformSensorSession {
public:
    explicit Session(std::shared_ptr<Stream> stream) : stream_(std::move(stream)) {}

    ~Session() override
    {
        std::unique_lock lock(stream_->mutex);
        stream_->closing = true;
        stream_->callback = nullptr;
        WaitForOtherCallbacks(lock, stream_->callbackExited, stream_->threadsInCallback);
    }

    bool TryGetReading(SensorReading& out) const override
    {
        const std::lock_guard lock(stream_->mutex);
        if (stream_->closing) {
            return false;
        }
        out = stream_->latest;
        return true;
    }

private:
    std::shared_ptr<Stream> stream_;
};

class SoftwareSensors final : public IPlatformSensors {
public:
    std::vector<SensorInfo> GetSensors() const override
    {
        if (!enabled.load()) {
            return {};
        }
        return {SensorInfo{kEmulatedSensorId, SensorKind::Accelerometer, "Keyboard-emulated accelerometer"}};
    }

    bool IsAvailable(SensorKind kind) const override
    {
        return kind == SensorKind::Accelerometer && enabled.load();
    }

    std::uint32_t GetDisplayRotation() const override { return kPortrait; }

    std::unique_ptr<IPlatformSensorSession> OpenSensor(SensorKind kind, SensorCallback callback) override
    {
        const std::lock_guard lock(mutex);
        if (!enabled.load() || kind != SensorKind::Accelerometer) {
            return nullptr;
        }
        auto stream = std::make_shared<Stream>();
        stream->callback = std::move(callback);
        stream->latest = latest;
        streams.push_back(stream);
        return std::make_unique<Session>(std::move(stream));
    }

    void Start(SensorKind kind) override
    {
        const std::lock_guard lock(mutex);
        if (enabled.load() && kind == SensorKind::Accelerometer) {
            started = true;
        }
    }

    void Stop(SensorKind kind) override
    {
        const std::lock_guard lock(mutex);
        if (kind == SensorKind::Accelerometer) {
            started = false;
        }
    }

    bool TryGetReading(SensorKind kind, SensorReading& out) const override
    {
        const std::lock_guard lock(mutex);
        if (!enabled.load() || kind != SensorKind::Accelerometer || !started) {
            return false;
        }
        out = latest;
        return true;
    }

    void SetEnabled(bool value)
    {
        const std::lock_guard lock(mutex);
        if (enabled.load() == value) {
            return;
        }
        if (started) {
            throw System::InvalidOperationException(kBusyMessage);
        }
        for (const std::weak_ptr<Stream>& reference : streams) {
            if (const std::shared_ptr<Stream> stream = reference.lock()) {
                const std::lock_guard streamLock(stream->mutex);
                if (!stream->closing) {
                    throw System::InvalidOperationException(kBusyMessage);
                }
            }
        }
        latest = kResting;
        enabled.store(value);
    }

    void Publish(const SensorReading& reading)
    {
        std::vector<std::shared_ptr<Stream>> open;
        {
            const std::lock_guard lock(mutex);
            if (!enabled.load()) {
                return;
            }
            latest = reading;
            std::erase_if(streams, [&open](const std::weak_ptr<Stream>& reference) {
                std::shared_ptr<Stream> stream = reference.lock();
                if (stream == nullptr) {
                    return true;
                }
                open.push_back(std::move(stream));
                return false;
            });
        }
        for (const std::shared_ptr<Stream>& stream : open) {
            Deliver(*stream, reading);
        }
    }

    std::atomic<bool> enabled{false};

private:
    static void Deliver(Stream& stream, const SensorReading& reading)
    {
        SensorCallback callback;
        {
            const std::lock_guard lock(stream.mutex);
            if (stream.closing) {
                return;
            }
            stream.latest = reading;
            callback = stream.callback;
            if (!callback) {
                return;
            }
            stream.threadsInCallback.push_back(std::this_thread::get_id());
        }
        try {
            callback(reading);
        } catch (...) {
            LeaveCallback(stream.mutex, stream.callbackExited, stream.threadsInCallback);
            throw;  // the caller of Update sees it; later streams miss this reading
        }
        LeaveCallback(stream.mutex, stream.callbackExited, stream.threadsInCallback);
    }

    mutable std::mutex mutex;
    bool started = false;
    SensorReading latest = kResting;
    std::vector<std::weak_ptr<Stream>> streams;
};

SoftwareSensors& Service()
{
    static SoftwareSensors service;
    return service;
}

float heldWeight(const KeyboardSnapshot& keyboard, std::uint16_t key)
{
    return std::find(keyboard.keys.begin(), keyboard.keys.end(), key) != keyboard.keys.end() ? 1.0f : 0.0f;
}

std::uint64_t steadyNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace

bool KeyboardAccelerometer::IsEnabled()
{
    return Service().enabled.load();
}

void KeyboardAccelerometer::SetEnabled(bool value)
{
    Service().SetEnabled(value);
}

IPlatformSensors* KeyboardAccelerometer::GetSensors()
{
    return &Service();
}

IPlatformSensors* KeyboardAccelerometer::Resolve(IPlatform& platform, SensorKind kind)
{
    SoftwareSensors& service = Service();
    if (kind == SensorKind::Accelerometer && service.enabled.load()) {
        return &service;
    }
    return platform.GetSensors();
}

void KeyboardAccelerometer::Update(const KeyboardSnapshot& keyboard, bool allowed)
{
    SoftwareSensors& service = Service();
    if (!service.enabled.load()) {
        return;
    }
    SensorReading reading = kResting;
    if (allowed) {
        const float tx = heldWeight(keyboard, kKeyRight) - heldWeight(keyboard, kKeyLeft);
        const float ty = heldWeight(keyboard, kKeyUp) - heldWeight(keyboard, kKeyDown);
        const float scale = kStandardGravity / std::sqrt(tx * tx + ty * ty + 1.0f);
        reading = SensorReading{tx * scale, ty * scale, -scale, 0};
    }
    reading.TimestampNs = steadyNanoseconds();
    service.Publish(reading);
}

}  // namespace VRA::Platform
