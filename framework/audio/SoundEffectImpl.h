#pragma once

#include "framework/audio/FireAndForgetRegistry.h"
#include "framework/audio/MixerAudio.h"
#include "framework/audio/SoundEffect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Microsoft::Xna::Framework::Audio {

// The data that the copies of one sound share.
struct SoundEffect::Impl {
    std::shared_ptr<VRA::Internal::Audio::MixerAudio> audio;
    std::shared_ptr<VRA::Internal::Audio::FireAndForgetRegistry> fireAndForget =
        std::make_shared<VRA::Internal::Audio::FireAndForgetRegistry>();
    std::int32_t sampleRate = 44100;
    std::int32_t channels = 2;
    std::vector<SoundEffectInstance*> liveInstances;
    std::int64_t pcmFrameCount = 0;
    std::int32_t pcmSampleRate = 0;
    // -1: none fixed at load.
    std::int64_t storedDurationTicks = -1;
};

}  // namespace Microsoft::Xna::Framework::Audio
