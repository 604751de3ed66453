#pragma once

#include "framework/audio/mixer/AudioDecoder.h"

#include <cstdint>

struct mpg123_handle_struct;

namespace VRA::Audio::Mix {

// MPEG audio layers 1 to 3 through libmpg123, read from memory.
class Mp3Decoder final : public AudioDecoder {
public:
    static std::unique_ptr<AudioDecoder> Open(std::span<const std::byte> image);

    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;
    ~Mp3Decoder() override;

    int Channels() const override { return channels_; }
    int SampleRate() const override { return rate_; }
    std::int64_t FrameCount() const override { return frameCount_; }
    std::size_t ReadFrames(std::span<float> out) override;
    bool SeekFrame(std::int64_t frame) override;

    // The memory reader handed to libmpg123; public for its callbacks.
    struct MemoryReader {
        std::span<const std::byte> image;
        std::size_t position = 0;
    };

private:
    explicit Mp3Decoder(std::span<const std::byte> image);

    MemoryReader reader_;
    mpg123_handle_struct* handle_ = nullptr;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frameCount_ = -1;
    bool ended_ = false;
};

}  // namespace VRA::Audio::Mix
