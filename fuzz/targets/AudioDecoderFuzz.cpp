// Sound file images through the WAV format pre-check and the decoder chosen
// by their first bytes: WAV, Ogg Vorbis, FLAC or MP3.
#include "framework/audio/WavFormatPrecheck.h"
#include "framework/audio/mixer/AudioDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::byte> image(reinterpret_cast<const std::byte*>(data), size);
    (void)VRA::Internal::Audio::PassesWavFormatPrecheck(image);
    const auto decoder = VRA::Audio::Mix::OpenAudioDecoder(image);
    if (decoder == nullptr) {
        return 0;
    }
    const int channels = decoder->Channels();
    if (channels < 1 || channels > 8 || decoder->SampleRate() < 1) {
        std::abort();
    }
    std::vector<float> block(512 * static_cast<std::size_t>(channels));
    // Bounded: a damaged image must not decode for ever.
    for (int round = 0; round < 256; ++round) {
        const std::size_t frames = decoder->ReadFrames(block);
        if (frames > 512) {
            std::abort();
        }
        if (frames == 0) {
            break;
        }
    }
    decoder->SeekFrame(1);
    decoder->ReadFrames(block);
    return 0;
}
