#include "framework/audio/IAudioRecordingDeviceProvider.h"

#include "framework/audio/Sdl3AudioRecordingDeviceProvider.h"

namespace VRA::Audio::Platform {

std::unique_ptr<IAudioRecordingDeviceProvider> CreateSelectedAudioRecordingDeviceProvider()
{
    return std::make_unique<Sdl3::Sdl3AudioRecordingDeviceProvider>();
}

}  // namespace VRA::Audio::Platform
