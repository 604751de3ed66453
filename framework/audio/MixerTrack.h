#pragma once

#include <cstdint>

namespace VRA::Audio::Mix {
class Track;
}

namespace VRA::Internal::Audio {

using MixerTrack = VRA::Audio::Mix::Track;
using MixerTrackMixCallback = void (*)(void* userData, MixerTrack* track, int channels, float* samples,
                                       int sampleCount);
using MixerTrackStoppedCallback = void (*)(void* userData, MixerTrack* track);

struct MixerPlayOptions {
    // 0 plays once, n > 0 repeats n more times, -1 forever.
    std::int32_t loops = 0;
    // After the last pass, play the audio behind the loop end once.
    bool playTail = false;
    bool haltWhenExhausted = false;
    bool hasLoopStart = false;
    std::int64_t loopStartFrame = 0;
    bool hasMaxFrame = false;
    // The loop end: every pass stops there.
    std::int64_t maxFrame = 0;
};

// Null-safe track operations over the process-wide mixer. A track destroyed
// from inside a mixer callback is destroyed later, by the next mixer pass or
// the next track creation.
MixerTrack* CreateMixerTrack();
void DestroyMixerTrack(MixerTrack* track);
bool PlayMixerTrack(MixerTrack* track, const MixerPlayOptions& options);
void StopMixerTrack(MixerTrack* track);
void ExitMixerTrackLoop(MixerTrack* track);
void PauseMixerTrack(MixerTrack* track);
void ResumeMixerTrack(MixerTrack* track);
bool IsMixerTrackPaused(const MixerTrack* track);
bool IsMixerTrackPlaying(const MixerTrack* track);
void SetMixerTrackGain(MixerTrack* track, float gain);
void SetMixerTrackFrequencyRatio(MixerTrack* track, float ratio);
void SetMixerTrackLoops(MixerTrack* track, int loops);
void SetMixerTrackStereoUnity(MixerTrack* track);
void SetMixerTrackMixCallback(MixerTrack* track, MixerTrackMixCallback callback, void* userData);
void SetMixerTrackWetSend(MixerTrack* track, std::uint64_t busHandle, float gain);
void SetMixerTrackStoppedCallback(MixerTrack* track, MixerTrackStoppedCallback callback, void* userData);
// Forgets a pending loop tail; the binding operations call it.
void ClearMixerTrackTail(MixerTrack* track);

// Destroys every track whose destruction was deferred.
void DestroyQueuedMixerTracks();
int GetQueuedMixerTrackCountForTests();

}  // namespace VRA::Internal::Audio
