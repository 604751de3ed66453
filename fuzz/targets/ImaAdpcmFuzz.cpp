// IMA ADPCM blocks. Input: a channel count byte, the block align and the
// samples per block (16 bits each, little-endian), then the data.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRequire.h"
#include "framework/audio/ImaAdpcmDecoder.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::uint16_t takeImaFuzzUInt16(VRA::Fuzz::FuzzInput& input)
{
    const std::uint8_t low = input.takeByte();
    return static_cast<std::uint16_t>(low | input.takeByte() << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using VRA::Fuzz::requireThat;
    VRA::Fuzz::FuzzInput input(data, size);
    const std::uint16_t channels = input.takeByte() % 4;
    const std::uint16_t blockAlign = takeImaFuzzUInt16(input);
    const std::uint16_t samplesPerBlock = takeImaFuzzUInt16(input);
    const std::string rest = input.takeRest();
    const std::vector<std::uint8_t> bytes(rest.begin(), rest.end());
    try {
        const std::vector<std::int16_t> samples =
            VRA::Internal::Audio::DecodeImaAdpcm(bytes, channels, blockAlign, samplesPerBlock);
        requireThat(samples.size() % channels == 0);
        // A block holds fewer samples than twice its bytes.
        requireThat(samples.capacity() <= 2 * bytes.size());
    } catch (const std::invalid_argument& error) {
        requireThat(std::string(error.what()).starts_with("DecodeImaAdpcm: "));
    }
    return 0;
}
