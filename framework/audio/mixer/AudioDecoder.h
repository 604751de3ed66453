#pragma once

#include "framework/audio/mixer/MixAudioFormat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace VRA::Audio::Mix {

// A decoder of one encoded image that yields interleaved float frames. The
// bytes it reads must outlive it.
class AudioDecoder {
public:
    virtual ~AudioDecoder() = default;

    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    // The sample format the image stores; samples always come out as float.
    virtual std::uint16_t NativeFormat() const { return FORMAT_F32; }
    // -1 when the format cannot tell without decoding everything.
    virtual std::int64_t FrameCount() const = 0;
    // Fills whole frames of `out`; fewer than asked (0 at the end or on a
    // damaged stream) only when no more can be decoded.
    virtual std::size_t ReadFrames(std::span<float> out) = 0;
    virtual bool SeekFrame(std::int64_t frame) = 0;
};

// Chooses the decoder by the image's first bytes: RIFF WAVE, Ogg Vorbis, FLAC
// or MP3. Null with the mixer error text set when none fits or it fails.
std::unique_ptr<AudioDecoder> OpenAudioDecoder(std::span<const std::byte> image);

}  // namespace VRA::Audio::Mix
