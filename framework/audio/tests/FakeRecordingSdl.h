#pragma once

#include "framework/audio/RecordingSdlCalls.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VRA::Internal::Audio::Testing {

// Recording hardware in memory: plugged devices by id, SDL's audio subsystem
// references, the streams opened and what they hold.
class FakeRecordingSdl final : public VRA::Audio::Platform::Sdl3::RecordingSdlCalls {
public:
    std::map<std::uint32_t, std::string> devices;
    std::optional<std::string> defaultName;
    bool initSucceeds = true;
    bool openSucceeds = true;
    bool formatSucceeds = true;
    bool resumeSucceeds = true;
    // The application side SDL reports; the requested format when unset.
    std::optional<StreamFormat> grantedFormat;
    // Captured bytes waiting; reads take from here. Negative: SDL fails.
    int waitingBytes = 0;

    int audioReferences = 0;
    int streamsOpened = 0;
    int streamsDestroyed = 0;
    int availableQueries = 0;
    std::optional<StreamFormat> lastRequest;

    void Unplug(std::uint32_t id) { devices.erase(id); }
    int OpenStreams() const { return streamsOpened - streamsDestroyed; }

    bool InitAudio() override
    {
        if (initSucceeds) {
            ++audioReferences;
        }
        return initSucceeds;
    }
    void QuitAudio() override { --audioReferences; }
    std::vector<std::uint32_t> RecordingDevices() override
    {
        std::vector<std::uint32_t> ids;
        for (const auto& entry : devices) {
            ids.push_back(entry.first);
        }
        // SDL lists in its own order, not by id.
        std::reverse(ids.begin(), ids.end());
        return ids;
    }
    const char* DeviceName(std::uint32_t device) override
    {
        if (device == VRA::Platform::Sdl::AUDIO_DEVICE_DEFAULT_RECORDING) {
            return defaultName ? defaultName->c_str() : nullptr;
        }
        const auto found = devices.find(device);
        return found != devices.end() ? found->second.c_str() : nullptr;
    }
    Stream* OpenStream(std::uint32_t, const StreamFormat& requested) override
    {
        lastRequest = requested;
        if (!openSucceeds) {
            return nullptr;
        }
        ++streamsOpened;
        return reinterpret_cast<Stream*>(&streamTokens_[static_cast<std::size_t>(streamsOpened) % streamTokens_.size()]);
    }
    bool ApplicationFormat(Stream*, StreamFormat& format) override
    {
        format = grantedFormat.value_or(*lastRequest);
        return formatSucceeds;
    }
    bool Resume(Stream*) override { return resumeSucceeds; }
    int Available(Stream*) override
    {
        ++availableQueries;
        return waitingBytes;
    }
    int Read(Stream*, void* buffer, int length) override
    {
        if (waitingBytes < 0) {
            return -1;
        }
        const int count = std::min(length, waitingBytes);
        std::memset(buffer, 0x5A, static_cast<std::size_t>(count));
        waitingBytes -= count;
        return count;
    }
    void Destroy(Stream*) override { ++streamsDestroyed; }
    std::string LastError() override { return "fake failure"; }

private:
    std::array<char, 8> streamTokens_{};
};

}  // namespace VRA::Internal::Audio::Testing
