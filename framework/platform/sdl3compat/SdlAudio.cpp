#include "framework/platform/sdl3compat/SdlAudio.h"

#include "framework/platform/sdl3compat/SdlAudioStream.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace VRA::Platform::Sdl {

namespace {

// Bounds what a caller can queue outside the callback: about six seconds of
// 48 kHz stereo float.
constexpr std::size_t kMaxPendingBytes = std::size_t{1} << 21;

std::size_t takePending(AudioStream& stream, Uint8* out, std::size_t wanted)
{
    const std::size_t available = stream.pending.size() - stream.pendingRead;
    const std::size_t count = std::min(available, wanted);
    if (count > 0) {
        std::memcpy(out, stream.pending.data() + stream.pendingRead, count);
        stream.pendingRead += count;
    }
    if (stream.pendingRead == stream.pending.size()) {
        stream.pending.clear();
        stream.pendingRead = 0;
    }
    return count;
}

void SDLCALL deviceCallback(void* userdata, Uint8* buffer, int length)
{
    auto* stream = static_cast<AudioStream*>(userdata);
    const std::size_t total = length > 0 ? static_cast<std::size_t>(length) : 0;
    const std::size_t fromPending = takePending(*stream, buffer, total);
    stream->target = buffer + fromPending;
    stream->targetRemaining = static_cast<int>(total - fromPending);
    if (stream->targetRemaining > 0 && stream->callback != nullptr) {
        stream->callback(stream->userdata, stream, stream->targetRemaining, stream->targetRemaining);
    }
    // Whatever the callback did not supply plays as silence.
    if (stream->targetRemaining > 0) {
        std::memset(stream->target, 0, static_cast<std::size_t>(stream->targetRemaining));
    }
    stream->target = nullptr;
    stream->targetRemaining = 0;
}

SDL_AudioFormat toSdl2Format(AudioFormat format)
{
    return format == AUDIO_F32LE ? AUDIO_F32SYS : AUDIO_S16SYS;
}

bool validStream(const AudioStream* stream)
{
    if (stream == nullptr) {
        SDL_SetError("Parameter 'stream' is invalid");
        return false;
    }
    return true;
}

}  // namespace

AudioStream* OpenAudioDeviceStream(AudioDeviceID device, const AudioSpec* spec, AudioStreamCallback callback,
                                   void* userdata)
{
    if (spec == nullptr || (spec->format != AUDIO_S16LE && spec->format != AUDIO_F32LE) || spec->channels < 1 ||
        spec->channels > 255 || spec->freq < 1) {
        SDL_SetError("Parameter 'spec' is invalid");
        return nullptr;
    }
    if (device != AUDIO_DEVICE_DEFAULT_PLAYBACK) {
        return Detail::OpenRecordingStream(device, *spec);
    }
    auto* stream = new (std::nothrow) AudioStream;
    if (stream == nullptr) {
        SDL_OutOfMemory();
        return nullptr;
    }
    stream->spec = *spec;
    stream->callback = callback;
    stream->userdata = userdata;
    stream->pending.reserve(kMaxPendingBytes / 16);

    SDL_AudioSpec desired{};
    desired.freq = spec->freq;
    desired.format = toSdl2Format(spec->format);
    desired.channels = static_cast<Uint8>(spec->channels);
    desired.samples = 1024;
    desired.callback = deviceCallback;
    desired.userdata = stream;
    SDL_AudioSpec obtained{};
    stream->device = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained, 0);
    if (stream->device == 0) {
        delete stream;
        return nullptr;
    }
    return stream;
}

bool GetAudioStreamFormat(AudioStream* stream, AudioSpec* srcSpec, AudioSpec* dstSpec)
{
    if (!validStream(stream)) {
        return false;
    }
    if (srcSpec != nullptr) {
        *srcSpec = stream->spec;
    }
    if (dstSpec != nullptr) {
        *dstSpec = stream->spec;
    }
    return true;
}

bool PutAudioStreamData(AudioStream* stream, const void* buf, int len)
{
    if (!validStream(stream)) {
        return false;
    }
    if (len < 0 || (buf == nullptr && len > 0)) {
        SDL_SetError("Parameter 'buf' is invalid");
        return false;
    }
    if (stream->recording) {
        SDL_SetError("Can't put data into a recording stream");
        return false;
    }
    const auto* bytes = static_cast<const Uint8*>(buf);
    std::size_t remaining = static_cast<std::size_t>(len);
    SDL_LockAudioDevice(stream->device);
    if (stream->target != nullptr && stream->targetRemaining > 0) {
        const std::size_t direct = std::min(remaining, static_cast<std::size_t>(stream->targetRemaining));
        std::memcpy(stream->target, bytes, direct);
        stream->target += direct;
        stream->targetRemaining -= static_cast<int>(direct);
        bytes += direct;
        remaining -= direct;
    }
    bool stored = true;
    if (remaining > 0) {
        if (stream->pending.size() - stream->pendingRead + remaining > kMaxPendingBytes) {
            SDL_SetError("audio stream is full");
            stored = false;
        } else {
            stream->pending.insert(stream->pending.end(), bytes, bytes + remaining);
        }
    }
    SDL_UnlockAudioDevice(stream->device);
    return stored;
}

bool ResumeAudioStreamDevice(AudioStream* stream)
{
    if (!validStream(stream)) {
        return false;
    }
    SDL_PauseAudioDevice(stream->device, 0);
    return true;
}

bool PauseAudioStreamDevice(AudioStream* stream)
{
    if (!validStream(stream)) {
        return false;
    }
    SDL_PauseAudioDevice(stream->device, 1);
    return true;
}

bool LockAudioStream(AudioStream* stream)
{
    if (!validStream(stream)) {
        return false;
    }
    SDL_LockAudioDevice(stream->device);
    return true;
}

bool UnlockAudioStream(AudioStream* stream)
{
    if (!validStream(stream)) {
        return false;
    }
    SDL_UnlockAudioDevice(stream->device);
    return true;
}

void DestroyAudioStream(AudioStream* stream)
{
    if (stream == nullptr) {
        return;
    }
    // Closing waits for a callback in progress and stops the device thread.
    SDL_CloseAudioDevice(stream->device);
    delete stream;
}

}  // namespace VRA::Platform::Sdl
