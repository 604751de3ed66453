#include "framework/platform/sdl3compat/SdlAudio.h"

#include "framework/platform/sdl3compat/SdlAudioStream.h"
#include "framework/platform/sdl3compat/StableDeviceIds.h"

#include <SDL.h>

#include <climits>
#include <new>
#include <string>

namespace VRA::Platform::Sdl {

namespace {

// SDL2's `iscapture` argument.
constexpr int kIsCaptureDevice = 1;

bool audioSubsystemRunning()
{
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        SDL_SetError("Audio subsystem is not initialized");
        return false;
    }
    return true;
}

// SDL2's name pointers die when it lists the devices again, which another
// thread may do at any moment; callers get a copy of their own.
const char* keepForThisThread(const char* name)
{
    thread_local std::string kept;
    if (name == nullptr) {
        return nullptr;
    }
    kept = name;
    return kept.c_str();
}

const char* defaultDeviceName(int isCapture)
{
    char* name = nullptr;
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(&name, &spec, isCapture) != 0) {
        return nullptr;
    }
    const char* kept = keepForThisThread(name);
    SDL_free(name);
    return kept;
}

int recordingIndexOf(AudioDeviceID device)
{
    const int index = Detail::CurrentRecordingIds().IndexOf(device);
    if (index < 0) {
        SDL_SetError("Invalid audio device instance ID");
    }
    return index;
}

int frameBytes(const AudioSpec& spec)
{
    return (spec.format == AUDIO_F32LE ? 4 : 2) * spec.channels;
}

bool isRecordingStream(const AudioStream* stream)
{
    if (stream == nullptr) {
        SDL_SetError("Parameter 'stream' is invalid");
        return false;
    }
    if (!stream->recording) {
        SDL_SetError("Not a recording stream");
        return false;
    }
    return true;
}

}  // namespace

std::vector<AudioDeviceID> GetAudioRecordingDevices()
{
    if (!audioSubsystemRunning()) {
        return {};
    }
    return Detail::CurrentRecordingIds().Ids();
}

const char* GetAudioDeviceName(AudioDeviceID device)
{
    if (!audioSubsystemRunning()) {
        return nullptr;
    }
    if (device == AUDIO_DEVICE_DEFAULT_RECORDING) {
        return defaultDeviceName(kIsCaptureDevice);
    }
    if (device == AUDIO_DEVICE_DEFAULT_PLAYBACK) {
        return defaultDeviceName(0);
    }
    const int index = recordingIndexOf(device);
    return index < 0 ? nullptr : keepForThisThread(SDL_GetAudioDeviceName(index, kIsCaptureDevice));
}

int GetAudioStreamAvailable(AudioStream* stream)
{
    if (stream == nullptr) {
        SDL_SetError("Parameter 'stream' is invalid");
        return -1;
    }
    if (!stream->recording) {
        SDL_LockAudioDevice(stream->device);
        const std::size_t pending = stream->pending.size() - stream->pendingRead;
        SDL_UnlockAudioDevice(stream->device);
        return static_cast<int>(pending);
    }
    const Uint32 queued = SDL_GetQueuedAudioSize(stream->device);
    const Uint32 whole = queued - queued % static_cast<Uint32>(frameBytes(stream->spec));
    return whole > static_cast<Uint32>(INT_MAX) ? INT_MAX : static_cast<int>(whole);
}

int GetAudioStreamData(AudioStream* stream, void* buf, int len)
{
    if (!isRecordingStream(stream)) {
        return -1;
    }
    if (len < 0 || (buf == nullptr && len > 0)) {
        SDL_SetError("Parameter 'buf' is invalid");
        return -1;
    }
    // SDL2 would hand out part of a frame; SDL3 never does.
    const int wanted = len - len % frameBytes(stream->spec);
    if (wanted == 0) {
        return 0;
    }
    return static_cast<int>(SDL_DequeueAudio(stream->device, buf, static_cast<Uint32>(wanted)));
}

namespace Detail {

AudioStream* OpenRecordingStream(AudioDeviceID device, const AudioSpec& spec)
{
    if (!audioSubsystemRunning()) {
        return nullptr;
    }
    // SDL2 opens by name: of two devices with the same name it takes the first.
    const bool byName = device != AUDIO_DEVICE_DEFAULT_RECORDING;
    std::string name;
    if (byName) {
        const int index = recordingIndexOf(device);
        const char* listed = index < 0 ? nullptr : SDL_GetAudioDeviceName(index, kIsCaptureDevice);
        if (listed == nullptr) {
            return nullptr;
        }
        name = listed;
    }
    auto* stream = new (std::nothrow) AudioStream;
    if (stream == nullptr) {
        SDL_OutOfMemory();
        return nullptr;
    }
    stream->recording = true;
    stream->spec = spec;

    SDL_AudioSpec desired{};
    desired.freq = spec.freq;
    desired.format = spec.format == AUDIO_F32LE ? AUDIO_F32SYS : AUDIO_S16SYS;
    desired.channels = static_cast<Uint8>(spec.channels);
    desired.samples = 1024;
    // No callback: SDL2 queues the capture for SDL_DequeueAudio.
    SDL_AudioSpec obtained{};
    stream->device = SDL_OpenAudioDevice(byName ? name.c_str() : nullptr, kIsCaptureDevice, &desired, &obtained, 0);
    if (stream->device == 0) {
        delete stream;
        return nullptr;
    }
    return stream;
}

}  // namespace Detail

}  // namespace VRA::Platform::Sdl
