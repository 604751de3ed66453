#include "framework/audio/Sdl3AudioRecordingDeviceProvider.h"

#include "framework/audio/Sdl3AudioRecordingDevice.h"

#include <algorithm>
#include <string>
#include <utility>

namespace VRA::Audio::Platform::Sdl3 {

namespace {

std::string NameOrEmpty(const char* name)
{
    return name != nullptr ? name : "";
}

// The default device goes first; the other entries keep their order.
void MoveDefaultToFront(std::vector<AudioRecordingDeviceInfo>& devices, const std::string& defaultName)
{
    if (defaultName.empty()) {
        return;
    }
    const auto match = std::find_if(devices.begin(), devices.end(),
                                    [&](const AudioRecordingDeviceInfo& entry) { return entry.name == defaultName; });
    if (match != devices.end()) {
        match->isDefault = true;
        std::rotate(devices.begin(), match, match + 1);
    }
}

}  // namespace

Sdl3AudioRecordingDeviceProvider::Sdl3AudioRecordingDeviceProvider()
    : Sdl3AudioRecordingDeviceProvider(RealRecordingSdlCalls())
{
}

Sdl3AudioRecordingDeviceProvider::Sdl3AudioRecordingDeviceProvider(std::shared_ptr<RecordingSdlCalls> sdl)
    : sdl_(std::move(sdl)), audioStarted_(sdl_->InitAudio())
{
}

Sdl3AudioRecordingDeviceProvider::~Sdl3AudioRecordingDeviceProvider()
{
    if (audioStarted_) {
        sdl_->QuitAudio();
    }
}

std::vector<AudioRecordingDeviceInfo> Sdl3AudioRecordingDeviceProvider::GetDevices() const
{
    if (!audioStarted_) {
        return {};
    }
    const std::vector<std::uint32_t> ids = sdl_->RecordingDevices();
    if (ids.empty()) {
        return {};
    }
    const std::string defaultName = NameOrEmpty(sdl_->DeviceName(VRA::Platform::Sdl::AUDIO_DEVICE_DEFAULT_RECORDING));
    std::vector<AudioRecordingDeviceInfo> devices;
    devices.reserve(ids.size());
    for (const std::uint32_t id : ids) {
        devices.push_back({id, NameOrEmpty(sdl_->DeviceName(id)), false});
    }
    std::sort(devices.begin(), devices.end(),
              [](const AudioRecordingDeviceInfo& a, const AudioRecordingDeviceInfo& b) { return a.id < b.id; });
    MoveDefaultToFront(devices, defaultName);
    return devices;
}

std::unique_ptr<IAudioRecordingDevice> Sdl3AudioRecordingDeviceProvider::CreateDevice(std::uint64_t id)
{
    for (AudioRecordingDeviceInfo& entry : GetDevices()) {
        if (entry.id == id) {
            return std::make_unique<Sdl3AudioRecordingDevice>(std::move(entry), sdl_);
        }
    }
    return nullptr;
}

}  // namespace VRA::Audio::Platform::Sdl3
