#pragma once

#include <cstdint>

namespace VRA::Internal::Audio {

enum class FilterType : std::int32_t {
    None = 0,
    LowPass = 1,
    HighPass = 2,
    BandPass = 3,
};

// A voice's state-variable filter and pan. The game thread writes the
// coefficients, type and pan under the mixer lock; only the audio thread
// touches the memories.
struct FilterState {
    FilterType type = FilterType::None;
    float f = 0.0f;
    // Damping, 1/Q.
    float q = 1.0f;
    // The coefficients of the last filter choice, restored after an override.
    float baseF = 0.0f;
    float baseQ = 1.0f;
    float low0 = 0.0f;
    float low1 = 0.0f;
    float band0 = 0.0f;
    float band1 = 0.0f;
    // -1 full left .. 1 full right.
    float pan = 0.0f;
};

}  // namespace VRA::Internal::Audio
