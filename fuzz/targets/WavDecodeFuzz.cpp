// A WAV image through the chunk walk and the conversion to 16-bit PCM. Input:
// the image.
#include "fuzz/FuzzRequire.h"
#include "framework/audio/WavDecoder.h"
#include "framework/audio/WavFormatReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace {

using VRA::Fuzz::requireThat;

const std::string kWavFuzzName = "fuzz";
const std::string kWavFuzzPrefix = "'fuzz': ";

bool isWavReaderMessage(const char* text)
{
    const std::string message = text;
    return message.starts_with(kWavFuzzPrefix) || message == "unsupported IEEE float bit depth.";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> image(data, data == nullptr ? 0 : size);
    try {
        const VRA::Internal::Audio::WavFormatAndData wav = VRA::Internal::Audio::ReadWavFormatAndData(image, kWavFuzzName);
        requireThat(!wav.data.empty() && wav.data.size() <= size && wav.extension.size() <= size);
        requireThat(wav.loopLength == 0 || wav.loopLength - 1 <= 0xFFFFFFFFu - wav.loopStart);
    } catch (const std::runtime_error& error) {
        requireThat(std::string(error.what()).starts_with(kWavFuzzPrefix));
    }
    try {
        const VRA::Internal::Audio::Pcm16Audio audio = VRA::Internal::Audio::DecodeWavToPcm16(image, kWavFuzzName);
        requireThat(audio.sampleRate > 0 && audio.channels > 0);
        requireThat(audio.samples.size() == std::size_t{audio.frames} * audio.channels * 2);
        // At most two samples a byte (ADPCM), two bytes a sample.
        requireThat(audio.samples.capacity() <= 4 * size);
    } catch (const std::runtime_error& error) {
        requireThat(isWavReaderMessage(error.what()));
    }
    return 0;
}
