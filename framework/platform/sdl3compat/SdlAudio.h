#pragma once

#include <cstdint>
#include <vector>

// Device streams as SDL3 offers them, over SDL2's devices: playback through a
// callback, recording read on demand. SDL2 converts to the requested format,
// so the application side of a device stream is always the format it was
// opened with.
namespace VRA::Platform::Sdl {

struct AudioStream;
using AudioDeviceID = std::uint32_t;
using AudioFormat = std::uint16_t;

// SDL3's format codes; SDL2 uses the same values for the little-endian forms.
inline constexpr AudioFormat AUDIO_S16LE = 0x8010;
inline constexpr AudioFormat AUDIO_F32LE = 0x8120;
inline constexpr AudioDeviceID AUDIO_DEVICE_DEFAULT_PLAYBACK = 0xFFFFFFFFu;
inline constexpr AudioDeviceID AUDIO_DEVICE_DEFAULT_RECORDING = 0xFFFFFFFEu;

struct AudioSpec {
    AudioFormat format = 0;
    int channels = 0;
    int freq = 0;
};

// Runs on the audio thread with the stream locked; `additionalAmount` bytes
// are wanted now, which the callback supplies with PutAudioStreamData.
using AudioStreamCallback = void (*)(void* userdata, AudioStream* stream, int additionalAmount, int totalAmount);

// Recording devices in SDL2's order; empty, with the error set, while the
// audio subsystem is down. An id stays the same while its device stays plugged.
std::vector<AudioDeviceID> GetAudioRecordingDevices();
// A listed recording device or one of the two defaults; null when unknown or
// unplugged. The text stays valid until the calling thread asks again.
const char* GetAudioDeviceName(AudioDeviceID device);

// The default playback device (pulling through `callback`), the default
// recording device or a listed recording device (no callback: captured audio
// waits in the stream). The stream starts paused.
AudioStream* OpenAudioDeviceStream(AudioDeviceID device, const AudioSpec* spec, AudioStreamCallback callback,
                                   void* userdata);
bool GetAudioStreamFormat(AudioStream* stream, AudioSpec* srcSpec, AudioSpec* dstSpec);
// Playback streams only.
bool PutAudioStreamData(AudioStream* stream, const void* buf, int len);
// Bytes ready to read, whole frames; -1 on failure.
int GetAudioStreamAvailable(AudioStream* stream);
// Recording streams only: reads at most `len` bytes, whole frames, without
// waiting; -1 on failure.
int GetAudioStreamData(AudioStream* stream, void* buf, int len);
bool ResumeAudioStreamDevice(AudioStream* stream);
bool PauseAudioStreamDevice(AudioStream* stream);
// Excludes the callback; the lock may be taken again by the same thread.
bool LockAudioStream(AudioStream* stream);
bool UnlockAudioStream(AudioStream* stream);
void DestroyAudioStream(AudioStream* stream);

}  // namespace VRA::Platform::Sdl
