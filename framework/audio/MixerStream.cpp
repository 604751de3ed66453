#include "framework/audio/MixerStream.h"

#include "framework/audio/MixerEngine.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/MixStream.h"
#include "framework/audio/mixer/Mixer.h"
#include "framework/audio/mixer/Track.h"

#include <climits>
#include <mutex>
#include <new>

namespace VRA::Internal::Audio {

namespace {

namespace Mix = VRA::Audio::Mix;

MixerTrack* LiveTrackOf(const MixerStream* stream)
{
    if (stream == nullptr || stream->track == nullptr || stream->trackGeneration != GetMixerGeneration()) {
        return nullptr;
    }
    return stream->track;
}

// A stream no live mixer reads needs no lock.
template <typename Action>
auto WithReadingMixerLocked(const MixerStream* stream, Action action)
{
    if (stream->readingMixer == nullptr || stream->readingGeneration != GetMixerGeneration()) {
        return action();
    }
    const std::lock_guard<Mix::Mixer> lock(*stream->readingMixer);
    return action();
}

}  // namespace

MixerStream* CreateMixerStream(const MixerFormat& format)
{
    if (format.sampleFormat != 0 && format.sampleFormat != 1) {
        Mix::MixError::Set("audio stream sample format is not supported");
        return nullptr;
    }
    const std::uint16_t sampleFormat = format.sampleFormat == 0 ? Mix::FORMAT_S16 : Mix::FORMAT_F32;
    std::unique_ptr<Mix::MixStream> input = Mix::MixStream::Create(Mix::MixAudioFormat{sampleFormat, format.channels,
                                                                                format.sampleRate});
    if (input == nullptr) {
        return nullptr;
    }
    auto* stream = new (std::nothrow) MixerStream;
    if (stream != nullptr) {
        stream->stream = std::move(input);
    }
    return stream;
}

MixerStream* CreateMixerPlaybackStream(const MixerFormat& format)
{
    MixerStream* stream = CreateMixerStream(format);
    if (stream == nullptr) {
        return nullptr;
    }
    try {
        stream->track = CreateMixerTrack();
        stream->trackGeneration = GetMixerGeneration();
    } catch (...) {
        stream->track = nullptr;
    }
    MixerPlayOptions waitForData;
    waitForData.haltWhenExhausted = false;
    if (stream->track == nullptr || !SetMixerTrackStream(stream->track, stream) ||
        !PlayMixerTrack(stream->track, waitForData)) {
        DestroyMixerStream(stream);
        return nullptr;
    }
    stream->track->Pause();
    return stream;
}

void DestroyMixerStream(MixerStream* stream)
{
    if (stream == nullptr) {
        return;
    }
    if (MixerTrack* track = LiveTrackOf(stream)) {
        {
            const std::lock_guard<Mix::Mixer> lock(track->GetMixer());
            ClearMixerTrackTail(track);
            track->Stop();
            track->SetAudioStream(nullptr);
        }
        DestroyMixerTrack(track);
    }
    delete stream;
}

void ClearMixerStream(MixerStream* stream)
{
    if (stream != nullptr) {
        WithReadingMixerLocked(stream, [stream] { stream->stream->Clear(); });
    }
}

bool PutMixerStreamData(MixerStream* stream, std::span<const std::byte> data)
{
    if (stream == nullptr || data.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    return WithReadingMixerLocked(stream, [stream, data] { return stream->stream->Put(data); });
}

int GetMixerStreamQueuedBytes(const MixerStream* stream)
{
    if (stream == nullptr) {
        return -1;
    }
    return WithReadingMixerLocked(stream, [stream] { return stream->stream->Queued(); });
}

void SetMixerStreamGain(MixerStream* stream, float gain)
{
    SetMixerTrackGain(LiveTrackOf(stream), gain);
}

void PauseMixerStream(MixerStream* stream)
{
    PauseMixerTrack(LiveTrackOf(stream));
}

void ResumeMixerStream(MixerStream* stream)
{
    ResumeMixerTrack(LiveTrackOf(stream));
}

bool IsMixerStreamPaused(const MixerStream* stream)
{
    return IsMixerTrackPaused(LiveTrackOf(stream));
}

bool SetMixerTrackStream(MixerTrack* track, MixerStream* stream)
{
    if (track == nullptr) {
        return false;
    }
    ClearMixerTrackTail(track);
    if (stream != nullptr) {
        stream->readingMixer = &track->GetMixer();
        stream->readingGeneration = GetMixerGeneration();
    }
    return track->SetAudioStream(stream != nullptr ? stream->stream.get() : nullptr);
}

}  // namespace VRA::Internal::Audio
