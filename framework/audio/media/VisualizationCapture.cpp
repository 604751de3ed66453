#include "framework/audio/media/VisualizationCapture.h"

#include <algorithm>

namespace VRA::Internal::Media {

void VisualizationCapture::Push(const float* samples, int count, int channels)
{
    const int perFrame = std::max(channels, 1);
    if (samples == nullptr || count < perFrame) {
        return;
    }
    const int frames = count / perFrame;
    std::uint64_t position = writePosition_;
    for (int frame = 0; frame < frames; ++frame) {
        const float* values = samples + static_cast<std::ptrdiff_t>(frame) * perFrame;
        float sum = 0.0f;
        for (int channel = 0; channel < perFrame; ++channel) {
            sum += values[channel];
        }
        ring_[position] = sum / static_cast<float>(perFrame);
        position = (position + 1) % RingSize;
    }
    writePosition_ = position;
    capturedFrames_.fetch_add(static_cast<std::uint64_t>(frames));
}

void VisualizationCapture::Read(float* destination, std::uint64_t count) const
{
    if (destination == nullptr || count == 0) {
        return;
    }
    const std::uint64_t n = std::min<std::uint64_t>(count, RingSize);
    if (capturedFrames_.load() < n) {
        std::fill_n(destination, n, 0.0f);
        return;
    }
    const std::uint64_t start = writePosition_ + RingSize - n;
    for (std::uint64_t i = 0; i < n; ++i) {
        destination[i] = ring_[(start + i) % RingSize];
    }
}

void VisualizationCapture::Reset()
{
    ring_.fill(0.0f);
    writePosition_ = 0;
    capturedFrames_.store(0);
}

}  // namespace VRA::Internal::Media
