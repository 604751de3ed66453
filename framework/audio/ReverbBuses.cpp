#include "framework/audio/ReverbBuses.h"

#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerLock.h"
#include "framework/audio/WetBus.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

struct ReverbBusTable {
    std::array<std::unique_ptr<WetBus>, MaxReverbBuses> buses;
    std::uint64_t nextId = 1;
};

// Never freed: the mixer's exit handler clears the buses after other statics
// may have been destroyed.
ReverbBusTable& BusTable()
{
    static auto* table = new ReverbBusTable;
    return *table;
}

WetBus* FindBus(std::uint64_t handle)
{
    for (const std::unique_ptr<WetBus>& bus : BusTable().buses) {
        if (bus != nullptr && bus->handle == handle) {
            return bus.get();
        }
    }
    return nullptr;
}

std::size_t FramesWithin(int sampleCount, int channels)
{
    return std::min<std::size_t>(static_cast<std::size_t>(sampleCount / channels), WetBus::MaxFrames);
}

}  // namespace

std::uint64_t CreateReverbBus(const ReverbParameters& parameters)
{
    EnsureMixer();
    auto bus = std::make_unique<WetBus>(GetMixerSampleRate(), parameters);
    const MixerLock lock;
    ReverbBusTable& table = BusTable();
    const auto slot = std::find(table.buses.begin(), table.buses.end(), nullptr);
    if (slot == table.buses.end()) {
        throw std::runtime_error("XACT: 32 wet buses already reserved");
    }
    if (table.nextId == 0) {
        throw std::runtime_error("XACT: wet handle space exhausted");
    }
    bus->handle = table.nextId++;
    *slot = std::move(bus);
    return (*slot)->handle;
}

void UpdateReverbBus(std::uint64_t handle, const ReverbParameters& parameters)
{
    const MixerLock lock;
    WetBus* bus = handle != 0 ? FindBus(handle) : nullptr;
    if (bus == nullptr) {
        throw std::runtime_error("XACT: stale wet bus");
    }
    bus->processor.Update(parameters);
}

void ReleaseReverbBus(std::uint64_t handle)
{
    if (handle == 0) {
        return;
    }
    std::unique_ptr<WetBus> released;
    {
        const MixerLock lock;
        for (std::unique_ptr<WetBus>& bus : BusTable().buses) {
            if (bus != nullptr && bus->handle == handle) {
                released = std::move(bus);
                break;
            }
        }
    }
}

void ClearReverbBuses()
{
    for (std::unique_ptr<WetBus>& bus : BusTable().buses) {
        bus.reset();
    }
}

void AccumulateReverb(std::uint64_t handle, float sendGain, const float* samples, int channels, int sampleCount)
{
    if (handle == 0) {
        return;
    }
    WetBus* bus = FindBus(handle);
    if (bus == nullptr || channels != 2 || sampleCount < 2) {
        return;
    }
    const std::size_t frames = FramesWithin(sampleCount, 2);
    for (std::size_t i = 0; i < frames; ++i) {
        bus->input[i] += (samples[2 * i] + samples[2 * i + 1]) * sendGain * 0.5f;
    }
}

void MixReverbReturns(float* samples, int channels, int sampleCount, float gain)
{
    if (channels <= 0) {
        return;
    }
    const std::size_t frames = FramesWithin(sampleCount, channels);
    const std::size_t stride = static_cast<std::size_t>(channels);
    const std::size_t touched = std::min<std::size_t>(stride, 2);
    for (const std::unique_ptr<WetBus>& bus : BusTable().buses) {
        if (bus == nullptr) {
            continue;
        }
        bus->processor.Process(bus->input.data(), bus->output.data(), frames);
        for (std::size_t j = 0; j < frames; ++j) {
            for (std::size_t c = 0; c < touched; ++c) {
                samples[j * stride + c] += bus->output[j] * gain;
            }
        }
        bus->input.fill(0.0f);
    }
}

std::vector<std::uint64_t> GetReverbBusHandlesForTests()
{
    std::vector<std::uint64_t> handles;
    for (const std::unique_ptr<WetBus>& bus : BusTable().buses) {
        handles.push_back(bus != nullptr ? bus->handle : 0);
    }
    return handles;
}

void SetNextReverbBusHandleForTests(std::uint64_t next)
{
    const MixerLock lock;
    BusTable().nextId = next;
}

}  // namespace VRA::Internal::Audio
