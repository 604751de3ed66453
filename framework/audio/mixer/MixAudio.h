#pragma once

#include "framework/audio/mixer/AudioDecoder.h"
#include "framework/audio/mixer/MixAudioFormat.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace VRA::Audio::Mix {

// A piece of audio that tracks play: either decoded once into float frames,
// or an encoded image that every track decodes on its own as it plays.
class MixAudio {
public:
    // Decodes the whole image now. Null with the mixer error set on failure.
    static std::shared_ptr<MixAudio> Predecode(std::span<const std::byte> image);
    // Keeps the image and checks that it decodes.
    static std::shared_ptr<MixAudio> Streamed(std::vector<std::byte> image);
    // Signed 16-bit or float PCM; a trailing partial frame is dropped.
    static std::shared_ptr<MixAudio> FromPcm(std::span<const std::byte> pcm, const MixAudioFormat& format);

    // The source's sample format, channels and rate; tracks read float.
    MixAudioFormat Format() const { return MixAudioFormat{nativeFormat_, channels_, rate_}; }
    // -1 when the decoder cannot tell.
    std::int64_t FrameCount() const { return frameCount_; }
    bool IsPredecoded() const { return !streamed_; }
    std::span<const float> Frames() const { return frames_; }
    // A fresh decoder over the kept image; only for streamed audio.
    std::unique_ptr<AudioDecoder> OpenDecoder() const;

private:
    MixAudio() = default;

    std::uint16_t nativeFormat_ = FORMAT_F32;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frameCount_ = 0;
    bool streamed_ = false;
    std::vector<float> frames_;
    std::vector<std::byte> image_;
};

}  // namespace VRA::Audio::Mix
