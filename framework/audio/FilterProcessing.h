#pragma once

#include "framework/audio/FilterState.h"
#include "framework/audio/MixerTrack.h"

namespace VRA::Internal::Audio {

// Runs the filter over the first two channels of every whole frame.
void ApplyFilter(FilterState& state, float* samples, int channels, int sampleCount);
// Folds half of the side the pan moves away from into the other side; stereo only.
void ApplyPanCrossfeed(float pan, int channels, float* samples, int sampleCount);
// A track mix callback; the user data is the voice's FilterState.
void FilterMixCallback(void* state, MixerTrack* track, int channels, float* samples, int sampleCount);

}  // namespace VRA::Internal::Audio
