#pragma once

#include "framework/audio/FireAndForgetRegistry.h"
#include "framework/audio/MixerAudio.h"

#include <memory>

namespace VRA::Internal::Audio {

// At most this many fire-and-forget voices play at once; a new one ends the
// oldest, so that a game cannot overload the audio thread.
inline constexpr int kMaxFireAndForgetVoices = 256;

struct FireAndForgetParameters {
    float volume = 1.0f;
    float pitch = 0.0f;
    float pan = 0.0f;
};

// Starts one voice of the audio, linked into the registry. False when no track
// could be made, bound or started; ObjectDisposedException when the registry
// was disposed meanwhile.
bool StartFireAndForgetVoice(const std::shared_ptr<FireAndForgetRegistry>& registry, MixerAudio& audio,
                             const FireAndForgetParameters& parameters);
// Ends every voice of the registry at once; no stopped callback runs for them.
void StopFireAndForgetVoices(FireAndForgetRegistry& registry);
// Frees the records of voices that stopped on their own. Caller holds the mixer lock.
void DrainPendingVoiceCleanup();

int GetLiveFireAndForgetVoiceCountForTests();
int GetPendingVoiceCleanupCountForTests();

}  // namespace VRA::Internal::Audio
