#include "framework/audio/IAudioDevice.h"

#include "framework/audio/Sdl3AudioDevice.h"

namespace VRA::Audio::Platform {

std::unique_ptr<IAudioDevice> CreateSelectedAudioDevice()
{
    return std::make_unique<Sdl3::Sdl3AudioDevice>();
}

}  // namespace VRA::Audio::Platform
