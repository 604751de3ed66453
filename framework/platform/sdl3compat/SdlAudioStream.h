#pragma once

#include "framework/platform/sdl3compat/SdlAudio.h"

#include <SDL.h>

#include <cstddef>
#include <vector>

// A device stream over one SDL2 device. Playback devices pull through a
// callback; recording devices queue what they capture until it is read.
struct VRA::Platform::Sdl::AudioStream {
    SDL_AudioDeviceID device = 0;
    bool recording = false;
    AudioSpec spec;
    AudioStreamCallback callback = nullptr;
    void* userdata = nullptr;
    // The device buffer being filled while the callback runs; null otherwise.
    Uint8* target = nullptr;
    int targetRemaining = 0;
    // Data put beyond what the device asked for, played first next time.
    std::vector<Uint8> pending;
    std::size_t pendingRead = 0;
};

namespace VRA::Platform::Sdl::Detail {

// `spec` is already checked; SDL2 converts the capture to it.
AudioStream* OpenRecordingStream(AudioDeviceID device, const AudioSpec& spec);

}  // namespace VRA::Platform::Sdl::Detail
