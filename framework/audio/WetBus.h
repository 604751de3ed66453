#pragma once

#include "framework/audio/ReverbProcessor.h"

#include <array>
#include <cstdint>

namespace VRA::Internal::Audio {

// One reverb bus: the mono sum of this pass's sends and the reverb's output.
// The buffers bound a pass to the mixer's largest step.
struct WetBus {
    static constexpr std::size_t MaxFrames = 1024;

    WetBus(int sampleRate, const ReverbParameters& parameters) : processor(sampleRate, parameters) {}

    std::uint64_t handle = 0;
    ReverbProcessor processor;
    std::array<float, MaxFrames> input{};
    std::array<float, MaxFrames> output{};
};

}  // namespace VRA::Internal::Audio
