#include "framework/audio/mixer/WavPcmDecoder.h"

#include "framework/audio/mixer/DecoderLimits.h"
#include "framework/audio/mixer/MixError.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace VRA::Audio::Mix {

namespace {

constexpr std::uint16_t kWavePcm = 1;
constexpr std::uint16_t kWaveFloat = 3;
constexpr std::uint16_t kWaveExtensible = 0xFFFE;

std::uint16_t ReadU16(const std::byte* at)
{
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(at[0]) | (std::to_integer<unsigned>(at[1]) << 8));
}

std::uint32_t ReadU32(const std::byte* at)
{
    return static_cast<std::uint32_t>(ReadU16(at)) | (static_cast<std::uint32_t>(ReadU16(at + 2)) << 16);
}

struct WavChunk {
    std::span<const std::byte> body;
};

// The body of the first chunk with this id, cut to the image when its size
// claims more than there is.
std::optional<WavChunk> FindWavChunk(std::span<const std::byte> image, const char* id)
{
    std::size_t offset = 12;
    while (offset + 8 <= image.size()) {
        const std::uint32_t size = ReadU32(image.data() + offset + 4);
        const std::size_t bodyStart = offset + 8;
        const std::size_t available = image.size() - bodyStart;
        if (std::memcmp(image.data() + offset, id, 4) == 0) {
            return WavChunk{image.subspan(bodyStart, std::min<std::size_t>(size, available))};
        }
        if (size > available) {
            break;
        }
        offset = bodyStart + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<AudioDecoder> WavPcmDecoder::Open(std::span<const std::byte> image)
{
    const std::optional<WavChunk> format = FindWavChunk(image, "fmt ");
    if (!format || format->body.size() < 16) {
        MixError::Set("WAV: no usable format chunk");
        return nullptr;
    }
    const std::byte* fmt = format->body.data();
    std::uint16_t tag = ReadU16(fmt);
    const int channels = ReadU16(fmt + 2);
    const std::uint32_t rate = ReadU32(fmt + 4);
    const std::uint16_t blockAlign = ReadU16(fmt + 12);
    const std::uint16_t bits = ReadU16(fmt + 14);
    if (tag == kWaveExtensible) {
        if (format->body.size() < 26) {
            MixError::Set("WAV: extensible format chunk is too short");
            return nullptr;
        }
        tag = ReadU16(fmt + 24);
    }
    if (!IsAcceptedDecodedFormat(channels, static_cast<long>(std::min<std::uint32_t>(rate, 0x7FFFFFFF)))) {
        MixError::Set("WAV: unsupported channel count or sample rate");
        return nullptr;
    }

    std::unique_ptr<WavPcmDecoder> decoder(new WavPcmDecoder);
    if (tag == kWavePcm && bits == 8) {
        decoder->encoding_ = Encoding::UnsignedInt8;
    } else if (tag == kWavePcm && bits == 16) {
        decoder->encoding_ = Encoding::SignedInt16;
    } else if (tag == kWavePcm && bits == 24) {
        decoder->encoding_ = Encoding::SignedInt24;
    } else if (tag == kWavePcm && bits == 32) {
        decoder->encoding_ = Encoding::SignedInt32;
    } else if (tag == kWaveFloat && bits == 32) {
        decoder->encoding_ = Encoding::Float32;
    } else {
        MixError::Set("WAV: unsupported encoding " + std::to_string(tag) + " with " + std::to_string(bits) + " bits");
        return nullptr;
    }
    const std::size_t frameSize = static_cast<std::size_t>(channels) * (bits / 8u);
    if (blockAlign != frameSize) {
        MixError::Set("WAV: block size does not match the sample format");
        return nullptr;
    }
    const std::optional<WavChunk> data = FindWavChunk(image, "data");
    if (!data) {
        MixError::Set("WAV: no data chunk");
        return nullptr;
    }
    decoder->channels_ = channels;
    decoder->rate_ = static_cast<int>(rate);
    decoder->frameSize_ = frameSize;
    decoder->frameCount_ = static_cast<std::int64_t>(data->body.size() / frameSize);
    decoder->data_ = data->body.first(static_cast<std::size_t>(decoder->frameCount_) * frameSize);
    return decoder;
}

std::uint16_t WavPcmDecoder::NativeFormat() const
{
    return encoding_ == Encoding::SignedInt16 ? FORMAT_S16 : FORMAT_F32;
}

float WavPcmDecoder::DecodeSample(const std::byte* sample) const
{
    switch (encoding_) {
    case Encoding::UnsignedInt8:
        return static_cast<float>(std::to_integer<int>(sample[0]) - 128) / 128.0f;
    case Encoding::SignedInt16:
        return static_cast<float>(static_cast<std::int16_t>(ReadU16(sample))) / 32768.0f;
    case Encoding::SignedInt24: {
        const std::uint32_t raw = static_cast<std::uint32_t>(ReadU16(sample)) |
                                  (static_cast<std::uint32_t>(std::to_integer<unsigned>(sample[2])) << 16);
        const std::int32_t value = static_cast<std::int32_t>(raw << 8) >> 8;
        return static_cast<float>(value) / 8388608.0f;
    }
    case Encoding::SignedInt32:
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(ReadU32(sample))) / 2147483648.0);
    case Encoding::Float32: {
        const std::uint32_t bits = ReadU32(sample);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    }
    return 0.0f;
}

std::size_t WavPcmDecoder::ReadFrames(std::span<float> out)
{
    const std::size_t wanted = out.size() / static_cast<std::size_t>(channels_);
    const std::size_t frames = std::min<std::size_t>(wanted, static_cast<std::size_t>(frameCount_ - cursor_));
    const std::size_t bytesPerSample = frameSize_ / static_cast<std::size_t>(channels_);
    const std::byte* in = data_.data() + static_cast<std::size_t>(cursor_) * frameSize_;
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels_); ++i) {
        out[i] = DecodeSample(in + i * bytesPerSample);
    }
    cursor_ += static_cast<std::int64_t>(frames);
    return frames;
}

bool WavPcmDecoder::SeekFrame(std::int64_t frame)
{
    if (frame < 0) {
        return MixError::Set("WAV: cannot seek before the start");
    }
    cursor_ = std::min(frame, frameCount_);
    return true;
}

}  // namespace VRA::Audio::Mix
