#pragma once

#include "framework/audio/mixer/AudioDecoder.h"

struct stb_vorbis;

namespace VRA::Audio::Mix {

// Ogg Vorbis through the system's stb_vorbis.
class VorbisDecoder final : public AudioDecoder {
public:
    static std::unique_ptr<AudioDecoder> Open(std::span<const std::byte> image);

    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;
    ~VorbisDecoder() override;

    int Channels() const override { return channels_; }
    int SampleRate() const override { return rate_; }
    std::int64_t FrameCount() const override { return frameCount_; }
    std::size_t ReadFrames(std::span<float> out) override;
    bool SeekFrame(std::int64_t frame) override;

private:
    explicit VorbisDecoder(stb_vorbis* vorbis) : vorbis_(vorbis) {}

    stb_vorbis* vorbis_;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frameCount_ = -1;
};

}  // namespace VRA::Audio::Mix
