#pragma once

#include "framework/audio/FilterState.h"
#include "framework/audio/MixerTrack.h"

#include <cstdint>
#include <memory>

namespace VRA::Internal::Audio {

// A voice's filter and pan, made on demand. The voice passes its track while
// it is live (null otherwise) and destroys the track before this object: the
// track's mix callback points at the state.
class InstanceFilter {
public:
    void ApplyLowPass(MixerTrack* liveTrack, float f, float q);
    void ApplyHighPass(MixerTrack* liveTrack, float f, float q);
    void ApplyBandPass(MixerTrack* liveTrack, float f, float q);
    // XACT filter types: 0 low-pass, 1 band-pass, 2 high-pass; the Q byte is
    // turned into damping.
    void ApplyXactTrackFilter(MixerTrack* liveTrack, std::uint8_t type, float frequency, std::uint8_t q);
    // The same types with the damping given directly.
    void ApplyEffectVariationFilter(MixerTrack* liveTrack, std::uint8_t type, float frequency, float q);
    // Negative values restore the coefficients of the last filter choice.
    void ApplyRpcFilterOverride(float frequency, float q);
    void EnsureTrackDspState(MixerTrack* liveTrack);
    // The effective pan, written under the mixer lock.
    void SetPan(float pan);

    bool HasState() const { return state_ != nullptr; }
    void ProcessSamplesForTest(float* samples, int channels, int sampleCount);
    void GetFilterStateForTest(int& type, float& f, float& q) const;
    void SetPanStateForTest(float pan);
    float GetPanStateForTest() const;

private:
    FilterState& EnsureState();
    void ApplyFilterChoice(MixerTrack* liveTrack, FilterType type, float f, float q);
    void ApplyXactType(MixerTrack* liveTrack, std::uint8_t type, float frequency, float damping);

    std::unique_ptr<FilterState> state_;
};

}  // namespace VRA::Internal::Audio
