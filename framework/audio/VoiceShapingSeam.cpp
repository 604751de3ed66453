#include "framework/audio/VoiceShapingSeam.h"

#include "framework/audio/FrameworkDispatcher.h"
#include "framework/audio/MixerLock.h"

#include <atomic>
#include <cmath>

namespace VRA::Internal::Audio {

namespace {

// -1 follows the dispatcher; 0 and 1 are forced by tests.
std::atomic<int>& ForcedUpdateFlag()
{
    static std::atomic<int> forced{-1};
    return forced;
}

}  // namespace

bool FrameworkUpdateHasRun()
{
    const int forced = ForcedUpdateFlag().load();
    if (forced >= 0) {
        return forced == 1;
    }
    return Microsoft::Xna::Framework::FrameworkDispatcher::GetUpdateCountEXT() > 0;
}

void SetFrameworkUpdateHasRunForTests(bool hasRun)
{
    ForcedUpdateFlag().store(hasRun ? 1 : 0);
}

float VoicePitchRatio(float pitch)
{
    return std::pow(2.0f, pitch);
}

VoicePanGains VoicePanCrossfeed(float pan)
{
    const float half = pan / 2.0f;
    if (pan <= 0.0f) {
        return VoicePanGains{1.0f + half, -half, 0.0f, 1.0f + pan};
    }
    return VoicePanGains{1.0f - pan, 0.0f, half, 1.0f - half};
}

void ApplyVoicePanGains(const VoicePanGains& gains, float* samples, int sampleCount)
{
    for (int frame = 0; frame + 1 < sampleCount; frame += 2) {
        const float left = samples[frame];
        const float right = samples[frame + 1];
        samples[frame] = left * gains.ll + right * gains.rl;
        samples[frame + 1] = left * gains.lr + right * gains.rr;
    }
}

struct VoicePanState {
    float pan = 0.0f;
};

namespace {

void VoicePanMixCallback(void* userData, MixerTrack*, int channels, float* samples, int sampleCount)
{
    const float pan = static_cast<const VoicePanState*>(userData)->pan;
    if (channels == 2 && pan != 0.0f && sampleCount >= 2) {
        ApplyVoicePanGains(VoicePanCrossfeed(pan), samples, sampleCount);
    }
}

}  // namespace

VoicePanFilter::VoicePanFilter() = default;
VoicePanFilter::~VoicePanFilter() = default;
VoicePanFilter::VoicePanFilter(VoicePanFilter&&) noexcept = default;
VoicePanFilter& VoicePanFilter::operator=(VoicePanFilter&&) noexcept = default;

void VoicePanFilter::EnsureTrackDspState(MixerTrack* liveTrack)
{
    if (liveTrack == nullptr) {
        return;
    }
    if (state_ == nullptr) {
        state_ = std::make_unique<VoicePanState>();
    }
    SetMixerTrackMixCallback(liveTrack, VoicePanMixCallback, state_.get());
}

void VoicePanFilter::SetPan(float pan)
{
    if (state_ == nullptr) {
        state_ = std::make_unique<VoicePanState>();
    }
    const MixerLock lock;
    state_->pan = pan;
}

float VoicePanFilter::GetPanStateForTest() const
{
    return state_ != nullptr ? state_->pan : 0.0f;
}

}  // namespace VRA::Internal::Audio
