#pragma once

#include "framework/audio/mixer/AudioDecoder.h"

#include <vector>

#include <FLAC/stream_decoder.h>

namespace VRA::Audio::Mix {

// Native FLAC through libFLAC, read from memory.
class FlacDecoder final : public AudioDecoder {
public:
    static std::unique_ptr<AudioDecoder> Open(std::span<const std::byte> image);

    FlacDecoder(const FlacDecoder&) = delete;
    FlacDecoder& operator=(const FlacDecoder&) = delete;
    ~FlacDecoder() override;

    int Channels() const override { return channels_; }
    int SampleRate() const override { return rate_; }
    std::int64_t FrameCount() const override { return frameCount_; }
    std::size_t ReadFrames(std::span<float> out) override;
    bool SeekFrame(std::int64_t frame) override;

    // Reached by libFLAC's callbacks; public for them only.
    struct State {
        std::span<const std::byte> image;
        std::size_t position = 0;
        int channels = 0;
        int rate = 0;
        int bitsPerSample = 0;
        std::int64_t frameCount = -1;
        std::size_t maxBlockFrames = 0;
        // Decoded frames not yet read, as interleaved floats.
        std::vector<float> pending;
        std::size_t pendingRead = 0;
        bool failed = false;
    };

private:
    FlacDecoder() = default;

    State state_;
    FLAC__StreamDecoder* decoder_ = nullptr;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frameCount_ = -1;
};

}  // namespace VRA::Audio::Mix
