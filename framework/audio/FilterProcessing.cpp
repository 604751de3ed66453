#include "framework/audio/FilterProcessing.h"

#include "framework/audio/FilterCoefficients.h"

namespace VRA::Internal::Audio {

namespace {

float FilterStep(const FilterState& state, float x, float& low, float& band)
{
    low = low + state.f * band;
    const float high = x - low - state.q * band;
    band = band + state.f * high;
    switch (state.type) {
    case FilterType::LowPass:
        return low;
    case FilterType::HighPass:
        return high;
    case FilterType::BandPass:
        return band;
    case FilterType::None:
        break;
    }
    return x;
}

}  // namespace

void ApplyFilter(FilterState& state, float* samples, int channels, int sampleCount)
{
    if (channels <= 0 || sampleCount < channels) {
        return;
    }
    const int frames = sampleCount / channels;
    for (int frame = 0; frame < frames; ++frame) {
        float* first = samples + static_cast<long>(frame) * channels;
        first[0] = FilterStep(state, first[0], state.low0, state.band0);
        if (channels != 1) {
            first[1] = FilterStep(state, first[1], state.low1, state.band1);
        }
    }
}

void ApplyPanCrossfeed(float pan, int channels, float* samples, int sampleCount)
{
    if (channels != 2 || pan == 0.0f || sampleCount < 2) {
        return;
    }
    const PanCrossfeedMatrix gains = CalculatePanCrossfeedMatrix(pan);
    const int frames = sampleCount / 2;
    for (int frame = 0; frame < frames; ++frame) {
        float* left = samples + static_cast<long>(frame) * 2;
        const float l = left[0];
        const float r = left[1];
        left[0] = l * gains.ll + r * gains.rl;
        left[1] = l * gains.lr + r * gains.rr;
    }
}

void FilterMixCallback(void* state, MixerTrack*, int channels, float* samples, int sampleCount)
{
    auto& filter = *static_cast<FilterState*>(state);
    if (channels < 1) {
        return;
    }
    if (filter.type != FilterType::None) {
        ApplyFilter(filter, samples, channels, sampleCount);
    }
    ApplyPanCrossfeed(filter.pan, channels, samples, sampleCount);
}

}  // namespace VRA::Internal::Audio
