#pragma once

#include <cstdint>

// Playback device streams as SDL3 offers them, over SDL2's callback devices.
// SDL2 converts to the requested format, so the input side of a device stream
// is always the format it was opened with.
namespace VRA::Platform::Sdl {

struct AudioStream;
using AudioDeviceID = std::uint32_t;
using AudioFormat = std::uint16_t;

// SDL3's format codes; SDL2 uses the same values for the little-endian forms.
inline constexpr AudioFormat AUDIO_S16LE = 0x8010;
inline constexpr AudioFormat AUDIO_F32LE = 0x8120;
inline constexpr AudioDeviceID AUDIO_DEVICE_DEFAULT_PLAYBACK = 0xFFFFFFFFu;

struct AudioSpec {
    AudioFormat format = 0;
    int channels = 0;
    int freq = 0;
};

// Runs on the audio thread with the stream locked; `additionalAmount` bytes
// are wanted now, which the callback supplies with PutAudioStreamData.
using AudioStreamCallback = void (*)(void* userdata, AudioStream* stream, int additionalAmount, int totalAmount);

// Only the default playback device exists here. The stream starts paused.
AudioStream* OpenAudioDeviceStream(AudioDeviceID device, const AudioSpec* spec, AudioStreamCallback callback,
                                   void* userdata);
bool GetAudioStreamFormat(AudioStream* stream, AudioSpec* srcSpec, AudioSpec* dstSpec);
bool PutAudioStreamData(AudioStream* stream, const void* buf, int len);
bool ResumeAudioStreamDevice(AudioStream* stream);
bool PauseAudioStreamDevice(AudioStream* stream);
// Excludes the callback; the lock may be taken again by the same thread.
bool LockAudioStream(AudioStream* stream);
bool UnlockAudioStream(AudioStream* stream);
void DestroyAudioStream(AudioStream* stream);

}  // namespace VRA::Platform::Sdl
