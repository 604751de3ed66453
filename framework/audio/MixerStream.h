#pragma once

#include "framework/audio/MixerFormat.h"
#include "framework/audio/MixerTrack.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace VRA::Audio::Mix {
class MixStream;
class Mixer;
}

namespace VRA::Internal::Audio {

// Bytes a streaming voice queues for the mixer, and the track that plays
// them when the stream was made for playback.
struct MixerStream {
    std::unique_ptr<VRA::Audio::Mix::MixStream> stream;
    MixerTrack* track = nullptr;
    // The mixer generation the track was made in; a later one means the
    // track died with its mixer.
    std::uint64_t trackGeneration = 0;
    // The mixer whose track reads the stream, and its generation; the stream
    // is changed only under that mixer's lock while it lives.
    VRA::Audio::Mix::Mixer* readingMixer = nullptr;
    std::uint64_t readingGeneration = 0;
};

// Input format: sample format 0 signed 16-bit or 1 float. Null on failure.
MixerStream* CreateMixerStream(const MixerFormat& format);
// Paused and waiting for data; null on any failure, mixer creation included.
MixerStream* CreateMixerPlaybackStream(const MixerFormat& format);
void DestroyMixerStream(MixerStream* stream);
void ClearMixerStream(MixerStream* stream);
bool PutMixerStreamData(MixerStream* stream, std::span<const std::byte> data);
int GetMixerStreamQueuedBytes(const MixerStream* stream);
void SetMixerStreamGain(MixerStream* stream, float gain);
void PauseMixerStream(MixerStream* stream);
void ResumeMixerStream(MixerStream* stream);
bool IsMixerStreamPaused(const MixerStream* stream);
bool SetMixerTrackStream(MixerTrack* track, MixerStream* stream);

}  // namespace VRA::Internal::Audio
