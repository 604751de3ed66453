#pragma once

#include "framework/audio/MixerTrack.h"

#include <cstdint>
#include <memory>

namespace VRA::Internal::Audio {

class FireAndForgetRegistry;

// One playing fire-and-forget voice. Its links change only under the mixer lock.
struct FireAndForgetVoice {
    // Zero leaves the voice as it was mixed.
    float pan = 0.0f;
    FireAndForgetVoice* pendingNext = nullptr;
    std::shared_ptr<FireAndForgetRegistry> registry;
    MixerTrack* track = nullptr;
    std::uint64_t trackGeneration = 0;
    // The sound's list.
    FireAndForgetVoice* prev = nullptr;
    FireAndForgetVoice* next = nullptr;
    // The process-wide list in starting order, for the voice limit.
    FireAndForgetVoice* older = nullptr;
    FireAndForgetVoice* newer = nullptr;
};

}  // namespace VRA::Internal::Audio
