#pragma once

#include "framework/audio/ReverbParameterMap.h"

#include <cstddef>
#include <memory>

namespace VRA::Internal::Audio {

// One FAudio reverb, mono in and mono out, with its delay lines allocated up
// front so that processing never allocates.
class ReverbProcessor {
public:
    // Throws std::runtime_error for an invalid parameter or a rate the reverb
    // cannot run at, std::bad_alloc when the reverb cannot be made.
    ReverbProcessor(int sampleRate, const ReverbParameters& parameters);
    ReverbProcessor(const ReverbProcessor&) = delete;
    ReverbProcessor& operator=(const ReverbProcessor&) = delete;
    ~ReverbProcessor();

    // Unchanged values change nothing; an invalid set throws and keeps the old one.
    void Update(const ReverbParameters& parameters);
    // Input and output are distinct buffers of `frames` samples.
    void Process(float* input, float* output, std::size_t frames);

    static constexpr int MinSampleRate = 20000;
    static constexpr int MaxSampleRate = 192000;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace VRA::Internal::Audio
