#pragma once

#include "framework/audio/mixer/AudioDecoder.h"

namespace VRA::Audio::Mix {

// Uncompressed RIFF WAVE: integer PCM of 8, 16, 24 or 32 bits and 32-bit
// float, plainly or in the extensible format chunk.
class WavPcmDecoder final : public AudioDecoder {
public:
    static std::unique_ptr<AudioDecoder> Open(std::span<const std::byte> image);

    int Channels() const override { return channels_; }
    int SampleRate() const override { return rate_; }
    std::int64_t FrameCount() const override { return frameCount_; }
    std::uint16_t NativeFormat() const override;
    std::size_t ReadFrames(std::span<float> out) override;
    bool SeekFrame(std::int64_t frame) override;

private:
    enum class Encoding { UnsignedInt8, SignedInt16, SignedInt24, SignedInt32, Float32 };

    WavPcmDecoder() = default;
    float DecodeSample(const std::byte* sample) const;

    std::span<const std::byte> data_;
    Encoding encoding_ = Encoding::SignedInt16;
    int channels_ = 0;
    int rate_ = 0;
    std::size_t frameSize_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t cursor_ = 0;
};

}  // namespace VRA::Audio::Mix
