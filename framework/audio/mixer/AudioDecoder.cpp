#include "framework/audio/mixer/AudioDecoder.h"

#include "framework/audio/mixer/FlacDecoder.h"
#include "framework/audio/mixer/MixError.h"
#include "framework/audio/mixer/Mp3Decoder.h"
#include "framework/audio/mixer/VorbisDecoder.h"
#include "framework/audio/mixer/WavPcmDecoder.h"

#include <cstring>

namespace VRA::Audio::Mix {

namespace {

bool StartsWith(std::span<const std::byte> image, const char* magic, std::size_t offset = 0)
{
    const std::size_t length = std::strlen(magic);
    return image.size() >= offset + length && std::memcmp(image.data() + offset, magic, length) == 0;
}

bool LooksLikeMp3(std::span<const std::byte> image)
{
    if (StartsWith(image, "ID3")) {
        return true;
    }
    return image.size() >= 2 && image[0] == std::byte{0xFF} && (image[1] & std::byte{0xE0}) == std::byte{0xE0};
}

}  // namespace

std::unique_ptr<AudioDecoder> OpenAudioDecoder(std::span<const std::byte> image)
{
    if (StartsWith(image, "RIFF") && StartsWith(image, "WAVE", 8)) {
        return WavPcmDecoder::Open(image);
    }
    if (StartsWith(image, "OggS")) {
        return VorbisDecoder::Open(image);
    }
    if (StartsWith(image, "fLaC")) {
        return FlacDecoder::Open(image);
    }
    if (LooksLikeMp3(image)) {
        return Mp3Decoder::Open(image);
    }
    MixError::Set("unrecognised audio format");
    return nullptr;
}

}  // namespace VRA::Audio::Mix
