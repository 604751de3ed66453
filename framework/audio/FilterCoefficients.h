#pragma once

#include <cstdint>

namespace VRA::Internal::Audio {

// new left = left · ll + right · rl; new right = left · lr + right · rr.
struct PanCrossfeedMatrix {
    float ll = 1.0f;
    float rl = 0.0f;
    float lr = 0.0f;
    float rr = 1.0f;
};

// The state-variable filter's frequency coefficient; 0 for a rate of 0 or below.
float CalculateFilterCutoff(float frequency, float sampleRate);
// Damping from an XACT Q byte; 0 means no resonance setting (1.0).
float CalculateFilterOneOverQ(std::uint8_t q);
float CalculatePitchRatio(float pitch);
PanCrossfeedMatrix CalculatePanCrossfeedMatrix(float pan);

}  // namespace VRA::Internal::Audio
