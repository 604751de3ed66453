#include "framework/audio/InstanceFilter.h"

#include "framework/audio/FilterCoefficients.h"
#include "framework/audio/FilterProcessing.h"
#include "framework/audio/MixerEngine.h"
#include "framework/audio/MixerLock.h"

namespace VRA::Internal::Audio {

namespace {

bool TryGetMixerRate(int& rate)
{
    if (!TryEnsureMixer()) {
        return false;
    }
    rate = GetMixerSampleRate();
    return rate > 0;
}

}  // namespace

FilterState& InstanceFilter::EnsureState()
{
    if (state_ == nullptr) {
        state_ = std::make_unique<FilterState>();
    }
    return *state_;
}

void InstanceFilter::ApplyFilterChoice(MixerTrack* liveTrack, FilterType type, float f, float q)
{
    if (!TryEnsureMixer()) {
        return;
    }
    FilterState& state = EnsureState();
    {
        const MixerLock lock;
        state.type = type;
        state.f = f;
        state.baseF = f;
        state.q = q;
        state.baseQ = q;
    }
    if (liveTrack != nullptr) {
        SetMixerTrackMixCallback(liveTrack, FilterMixCallback, &state);
    }
}

void InstanceFilter::ApplyLowPass(MixerTrack* liveTrack, float f, float q)
{
    ApplyFilterChoice(liveTrack, FilterType::LowPass, f, q);
}

void InstanceFilter::ApplyHighPass(MixerTrack* liveTrack, float f, float q)
{
    ApplyFilterChoice(liveTrack, FilterType::HighPass, f, q);
}

void InstanceFilter::ApplyBandPass(MixerTrack* liveTrack, float f, float q)
{
    ApplyFilterChoice(liveTrack, FilterType::BandPass, f, q);
}

void InstanceFilter::ApplyXactType(MixerTrack* liveTrack, std::uint8_t type, float frequency, float damping)
{
    int rate = 0;
    if (!TryGetMixerRate(rate)) {
        return;
    }
    const float f = CalculateFilterCutoff(frequency, static_cast<float>(rate));
    switch (type) {
    case 0:
        ApplyLowPass(liveTrack, f, damping);
        break;
    case 1:
        ApplyBandPass(liveTrack, f, damping);
        break;
    case 2:
        ApplyHighPass(liveTrack, f, damping);
        break;
    default:
        break;
    }
}

void InstanceFilter::ApplyXactTrackFilter(MixerTrack* liveTrack, std::uint8_t type, float frequency, std::uint8_t q)
{
    ApplyXactType(liveTrack, type, frequency, CalculateFilterOneOverQ(q));
}

void InstanceFilter::ApplyEffectVariationFilter(MixerTrack* liveTrack, std::uint8_t type, float frequency, float q)
{
    ApplyXactType(liveTrack, type, frequency, q);
}

void InstanceFilter::ApplyRpcFilterOverride(float frequency, float q)
{
    if (state_ == nullptr || state_->type == FilterType::None || !TryEnsureMixer()) {
        return;
    }
    float f = state_->baseF;
    const int rate = GetMixerSampleRate();
    if (frequency >= 0.0f && rate > 0) {
        f = CalculateFilterCutoff(frequency, static_cast<float>(rate));
    }
    // A Q of 0 would make the damping infinite and leave NaN in the filter
    // memory for good; it keeps the base damping like a negative one.
    const float damping = q > 0.0f ? 1.0f / q : state_->baseQ;
    const MixerLock lock;
    state_->f = f;
    state_->q = damping;
}

void InstanceFilter::EnsureTrackDspState(MixerTrack* liveTrack)
{
    if (liveTrack == nullptr) {
        return;
    }
    SetMixerTrackMixCallback(liveTrack, FilterMixCallback, &EnsureState());
}

void InstanceFilter::SetPan(float pan)
{
    FilterState& state = EnsureState();
    const MixerLock lock;
    state.pan = pan;
}

void InstanceFilter::ProcessSamplesForTest(float* samples, int channels, int sampleCount)
{
    if (state_ != nullptr && channels >= 1) {
        FilterMixCallback(state_.get(), nullptr, channels, samples, sampleCount);
    }
}

void InstanceFilter::GetFilterStateForTest(int& type, float& f, float& q) const
{
    if (state_ == nullptr) {
        type = 0;
        f = 0.0f;
        q = 1.0f;
        return;
    }
    type = static_cast<int>(state_->type);
    f = state_->f;
    q = state_->q;
}

void InstanceFilter::SetPanStateForTest(float pan)
{
    EnsureState().pan = pan;
}

float InstanceFilter::GetPanStateForTest() const
{
    return state_ != nullptr ? state_->pan : 0.0f;
}

}  // namespace VRA::Internal::Audio
