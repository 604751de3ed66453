// Microsoft ADPCM blocks, then the decoded samples encoded and decoded again.
// Input: a channel count byte, the block align and the samples per block (16
// bits each, little-endian), then the data.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "framework/audio/MsAdpcmDecoder.h"
#include "framework/audio/MsAdpcmEncoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VRA::Fuzz::requireThat;

std::uint16_t takeMsFuzzUInt16(VRA::Fuzz::FuzzInput& input)
{
    const std::uint8_t low = input.takeByte();
    return static_cast<std::uint16_t>(low | input.takeByte() << 8);
}

void reencode(const std::vector<std::int16_t>& samples, std::uint16_t channels, std::uint16_t samplesPerBlock)
{
    const auto encoded = VRA::Internal::Audio::EncodeMsAdpcm(samples, channels, std::max<std::uint16_t>(samplesPerBlock, 4));
    requireThat(encoded.bytes.size() % encoded.blockAlign == 0);
    const std::vector<std::int16_t> again = VRA::Internal::Audio::DecodeMsAdpcm(
        encoded.bytes, channels, encoded.blockAlign, encoded.samplesPerBlock);
    requireThat(again.size() == std::size_t{encoded.frames} * channels);
    for (std::size_t i = 0; i < 2u * channels && i < samples.size(); ++i) {
        requireThat(again[i] == samples[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint16_t channels = input.takeByte() % 4;
    const std::uint16_t blockAlign = takeMsFuzzUInt16(input);
    const std::uint16_t samplesPerBlock = takeMsFuzzUInt16(input);
    const std::string rest = input.takeRest();
    const std::vector<std::uint8_t> bytes(rest.begin(), rest.end());
    std::vector<std::int16_t> samples;
    try {
        samples = VRA::Internal::Audio::DecodeMsAdpcm(bytes, channels, blockAlign, samplesPerBlock);
    } catch (const std::invalid_argument& error) {
        requireThat(std::string(error.what()).starts_with("DecodeMsAdpcm: "));
        return 0;
    } catch (const std::runtime_error& error) {
        requireThat(std::string(error.what()) == "DecodeMsAdpcm: block names a predictor coefficient index out of range.");
        return 0;
    }
    requireThat(samples.size() == bytes.size() / blockAlign * samplesPerBlock * channels);
    requireThat(samples.capacity() <= 2 * bytes.size());
    try {
        reencode(samples, channels, samplesPerBlock);
    } catch (const std::invalid_argument& error) {
        requireThat(std::string(error.what()).starts_with("EncodeMsAdpcm: "));
    }
    return 0;
}
