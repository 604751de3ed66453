#include "framework/audio/mixer/TrackResampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VRA::Audio::Mix {

namespace {

constexpr std::size_t kResamplerBlockFrames = 1024;

}  // namespace

void TrackResampler::Prepare(int channels)
{
    channels_ = static_cast<std::size_t>(channels);
    block_.assign(kResamplerBlockFrames * channels_, 0.0f);
    previous_.assign(channels_, 0.0f);
    next_.assign(channels_, 0.0f);
    Reset();
}

void TrackResampler::Reset()
{
    blockRead_ = 0;
    blockFrames_ = 0;
    fraction_ = 0.0;
    primed_ = false;
    nextValid_ = false;
    holding_ = false;
}

// Refills ask for about what the rest of the call needs, so that a stream
// keeps its bytes queued until they are played.
TrackInput::Status TrackResampler::PullFrame(TrackInput& input, float* frame, std::size_t framesHint)
{
    if (blockRead_ == blockFrames_) {
        TrackInput::Status status = TrackInput::Status::Ok;
        const std::size_t wanted = std::clamp<std::size_t>(framesHint, 1, kResamplerBlockFrames);
        blockFrames_ = input.Read(block_.data(), wanted, status);
        blockRead_ = 0;
        if (blockFrames_ == 0) {
            return status == TrackInput::Status::Ok ? TrackInput::Status::Ended : status;
        }
    }
    std::memcpy(frame, block_.data() + blockRead_ * channels_, channels_ * sizeof(float));
    ++blockRead_;
    return TrackInput::Status::Ok;
}

TrackResampler::Result TrackResampler::Render(TrackInput& input, float* out, std::size_t frames, double step)
{
    Result result;
    if (channels_ == 0) {
        result.status = TrackInput::Status::Ended;
        return result;
    }
    const auto hint = [&](std::size_t produced) {
        return static_cast<std::size_t>(std::ceil(static_cast<double>(frames - produced) * step)) + 1;
    };
    if (!primed_) {
        result.status = PullFrame(input, previous_.data(), hint(0));
        if (result.status != TrackInput::Status::Ok) {
            return result;
        }
        primed_ = true;
    }
    std::size_t produced = 0;
    while (true) {
        while (fraction_ >= 1.0) {
            if (holding_) {
                result.status = TrackInput::Status::Ended;
                result.frames = produced;
                return result;
            }
            if (!nextValid_) {
                const TrackInput::Status status = PullFrame(input, next_.data(), hint(produced));
                if (status != TrackInput::Status::Ok) {
                    result.status = status;
                    result.frames = produced;
                    return result;
                }
            }
            previous_.swap(next_);
            nextValid_ = false;
            fraction_ -= 1.0;
        }
        if (produced == frames) {
            break;
        }
        if (!nextValid_ && !holding_) {
            const TrackInput::Status status = PullFrame(input, next_.data(), hint(produced));
            if (status == TrackInput::Status::Starved) {
                result.status = status;
                break;
            }
            if (status == TrackInput::Status::Ended) {
                next_ = previous_;
                holding_ = true;
            } else {
                nextValid_ = true;
            }
        }
        const float t = static_cast<float>(fraction_);
        float* target = out + produced * channels_;
        for (std::size_t c = 0; c < channels_; ++c) {
            target[c] = previous_[c] + (next_[c] - previous_[c]) * t;
        }
        ++produced;
        fraction_ += step;
    }
    result.frames = produced;
    return result;
}

}  // namespace VRA::Audio::Mix
