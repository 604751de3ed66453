#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace VRA::Internal::Media {

// The newest mono samples of the final mix. Push runs on the audio thread and
// Read on the game thread without a lock; every shared value is atomic, so
// there is no data race, and a read that overlaps a push may mix two blocks,
// which a visualisation tolerates.
class VisualizationCapture {
public:
    static constexpr std::size_t RingSize = 2048;

    // Folds each whole frame of interleaved values to its mean.
    void Push(const float* samples, int count, int channels);
    // The newest min(count, RingSize) samples, oldest first; zeros until that
    // many were captured since the last reset.
    void Read(float* destination, std::uint64_t count) const;
    void Reset();
    std::uint64_t CapturedFrames() const { return capturedFrames_.load(); }

private:
    std::array<std::atomic<float>, RingSize> ring_{};
    std::atomic<std::uint64_t> writePosition_{0};
    std::atomic<std::uint64_t> capturedFrames_{0};
};

}  // namespace VRA::Internal::Media
