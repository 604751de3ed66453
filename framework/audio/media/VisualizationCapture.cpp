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
    std::uint64_t position = writePosition_.load(std::memory_order_relaxed);
    for (int frame = 0; frame < frames; ++frame) {
        const float* values = samples + static_cast<std::ptrdiff_t>(frame) * perFrame;
        float sum = 0.0f;
        for (int channel = 0; channel < perFrame; ++channel) {
            sum += values[channel];
        }
        ring_[position].store(sum / static_cast<float>(perFrame), std::memory_order_relaxed);
        position = (position + 1) % RingSize;
    }
    writePosition_.store(position, std::memory_order_relaxed);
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
    const std::uint64_t start = writePosition_.load(std::memory_order_relaxed) + RingSize - n;
    for (std::uint64_t i = 0; i < n; ++i) {
        destination[i] = ring_[(start + i) % RingSize].load(std::memory_order_relaxed);
    }
}

void VisualizationCapture::Reset()
{
    for (std::atomic<float>& value : ring_) {
        value.store(0.0f, std::memory_order_relaxed);
    }
    writePosition_.store(0, std::memory_order_relaxed);
    capturedFrames_.store(0);
}

}  // namespace VRA::Internal::Media
