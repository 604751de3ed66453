#pragma once

#include "framework/audio/mixer/TrackInput.h"

#include <cstddef>
#include <vector>

namespace VRA::Audio::Mix {

// Linear interpolation by a fractional step through a track's input. The
// position survives between calls, so a step change takes effect at once
// without a jump.
class TrackResampler {
public:
    struct Result {
        std::size_t frames = 0;
        TrackInput::Status status = TrackInput::Status::Ok;
    };

    // Sizes the buffers for the input's channel count; game thread.
    void Prepare(int channels);
    void Reset();
    // Writes up to `frames` frames in the input's channel layout. `step` is
    // input frames per output frame.
    Result Render(TrackInput& input, float* out, std::size_t frames, double step);

private:
    TrackInput::Status PullFrame(TrackInput& input, float* frame, std::size_t framesHint);

    std::size_t channels_ = 0;
    std::vector<float> block_;
    std::size_t blockRead_ = 0;
    std::size_t blockFrames_ = 0;
    std::vector<float> previous_;
    std::vector<float> next_;
    double fraction_ = 0.0;
    bool primed_ = false;
    bool nextValid_ = false;
    // The input has ended; `next_` repeats the last frame.
    bool holding_ = false;
};

}  // namespace VRA::Audio::Mix
