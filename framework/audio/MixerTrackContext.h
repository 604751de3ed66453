#pragma once

#include "framework/audio/MixerTrack.h"

#include <atomic>
#include <cstdint>

namespace VRA::Internal::Audio {

// Per-track state of the track layer, owned by the track's context slot.
struct MixerTrackContext {
    std::uint64_t wetBus = 0;
    float wetGain = 1.0f;
    MixerTrackMixCallback mixCallback = nullptr;
    void* mixUserData = nullptr;
    MixerTrackStoppedCallback stoppedCallback = nullptr;
    void* stoppedUserData = nullptr;
    MixerTrack* track = nullptr;
    MixerTrackContext* next = nullptr;
    std::atomic<bool> inStoppedCallback{false};
    std::atomic<bool> queuedForDestruction{false};
    std::atomic<std::int64_t> tailStartFrame{-1};
    std::atomic<bool> tailPending{false};
};

}  // namespace VRA::Internal::Audio
