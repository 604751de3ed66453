#pragma once

#include "framework/audio/MixerTrack.h"

#include <memory>

namespace VRA::Internal::Audio {

struct VoicePanState;

// The one place where sound effect voices reach the framework update slots and
// the voice filter with its pan crossfeed. Until those land here the bodies
// cover only what the voices need: the update flag, pitch ratio and pan.

bool FrameworkUpdateHasRun();
void SetFrameworkUpdateHasRunForTests(bool hasRun);

float VoicePitchRatio(float pitch);

// new left = left · ll + right · rl; new right = left · lr + right · rr.
struct VoicePanGains {
    float ll = 1.0f;
    float rl = 0.0f;
    float lr = 0.0f;
    float rr = 1.0f;
};
VoicePanGains VoicePanCrossfeed(float pan);
void ApplyVoicePanGains(const VoicePanGains& gains, float* samples, int sampleCount);

// An instance's mix-callback state; the instance destroys its track before
// this object, since the track's callback points at the state.
class VoicePanFilter {
public:
    VoicePanFilter();
    ~VoicePanFilter();
    VoicePanFilter(VoicePanFilter&&) noexcept;
    VoicePanFilter& operator=(VoicePanFilter&&) noexcept;

    void EnsureTrackDspState(MixerTrack* liveTrack);
    // The effective pan, written under the mixer lock.
    void SetPan(float pan);
    float GetPanStateForTest() const;

private:
    // On the heap: the track's callback keeps pointing at it when the owner moves.
    std::unique_ptr<VoicePanState> state_;
};

}  // namespace VRA::Internal::Audio
