#include "framework/audio/MsAdpcmDecoder.h"

#include "framework/audio/MsAdpcmTables.h"
#include "framework/audio/RiffBytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

constexpr std::size_t kMsHeaderBytesPerChannel = 7;
// Keeps delta * 768 inside 32 bits however long the loud stretch.
constexpr std::int64_t kMsDecoderDeltaCap = 0x2AAAAA;

struct MsDecoderChannelState {
    MsAdpcmCoefficientPair coefficients;
    int delta;
    int sample1;
    int sample2;
};

// Frames a block of this size holds: the two header frames, then one nibble
// per sample.
std::size_t msFramesABlockCarries(std::uint16_t channels, std::size_t blockAlign)
{
    const std::size_t nibbleBytes = blockAlign - kMsHeaderBytesPerChannel * channels;
    return 2 + nibbleBytes * 2 / channels;
}

MsDecoderChannelState readMsChannelHeader(std::span<const std::uint8_t> block, std::size_t channels, std::size_t channel)
{
    const std::uint8_t predictor = block[channel];
    const auto coefficients = MsAdpcmCoefficients();
    if (predictor >= coefficients.size()) {
        throw std::runtime_error("DecodeMsAdpcm: block names a predictor coefficient index out of range.");
    }
    return {coefficients[predictor], readInt16LE(&block[channels + 2 * channel]),
        readInt16LE(&block[3 * channels + 2 * channel]), readInt16LE(&block[5 * channels + 2 * channel])};
}

std::int16_t decodeMsNibble(MsDecoderChannelState& state, unsigned nibble)
{
    const int prediction = (state.sample1 * state.coefficients.coef1 + state.sample2 * state.coefficients.coef2) / 256;
    const int signedNibble = nibble > 7 ? static_cast<int>(nibble) - 16 : static_cast<int>(nibble);
    const int sample = std::clamp(prediction + signedNibble * state.delta, -32768, 32767);
    state.sample2 = state.sample1;
    state.sample1 = sample;
    const std::int64_t scaled = static_cast<std::int64_t>(state.delta) * MsAdpcmAdaptationTable()[nibble];
    state.delta = scaled <= 4095 ? 16 : static_cast<int>(std::min(scaled >> 8, kMsDecoderDeltaCap));
    return static_cast<std::int16_t>(sample);
}

void decodeMsBlock(std::span<const std::uint8_t> block, std::size_t channels, std::size_t samplesPerBlock,
    std::vector<std::int16_t>& out)
{
    std::array<MsDecoderChannelState, 2> states{};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        states[channel] = readMsChannelHeader(block, channels, channel);
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        out.push_back(static_cast<std::int16_t>(states[channel].sample2));
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        out.push_back(static_cast<std::int16_t>(states[channel].sample1));
    }
    const std::uint8_t* nibbles = block.data() + kMsHeaderBytesPerChannel * channels;
    if (channels == 1) {
        for (std::size_t frame = 2; frame < samplesPerBlock; frame += 2, ++nibbles) {
            out.push_back(decodeMsNibble(states[0], *nibbles >> 4));
            if (frame + 1 < samplesPerBlock) {
                out.push_back(decodeMsNibble(states[0], *nibbles & 0x0Fu));
            }
        }
    } else {
        for (std::size_t frame = 2; frame < samplesPerBlock; ++frame, ++nibbles) {
            out.push_back(decodeMsNibble(states[0], *nibbles >> 4));
            out.push_back(decodeMsNibble(states[1], *nibbles & 0x0Fu));
        }
    }
}

}  // namespace

std::vector<std::int16_t> DecodeMsAdpcm(std::span<const std::uint8_t> data, std::uint16_t channels,
    std::uint16_t blockAlign, std::uint16_t samplesPerBlock)
{
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("DecodeMsAdpcm: only one or two channels can be decoded.");
    }
    if (samplesPerBlock < 2) {
        throw std::invalid_argument("DecodeMsAdpcm: a block must carry at least two frames.");
    }
    if (blockAlign < kMsHeaderBytesPerChannel * channels) {
        throw std::invalid_argument("DecodeMsAdpcm: blockAlign is too small for its own header.");
    }
    // Every block claims samplesPerBlock frames; more than its bytes hold
    // would read the next block's bytes, or past the data.
    if (samplesPerBlock > msFramesABlockCarries(channels, blockAlign)) {
        throw std::invalid_argument("DecodeMsAdpcm: samplesPerBlock is more than a block can carry.");
    }
    if (data.size() % blockAlign != 0) {
        throw std::invalid_argument("DecodeMsAdpcm: byte length is not a whole number of blocks.");
    }
    const std::size_t blocks = data.size() / blockAlign;
    std::vector<std::int16_t> samples;
    samples.reserve(blocks * samplesPerBlock * channels);
    for (std::size_t index = 0; index < blocks; ++index) {
        decodeMsBlock(data.subspan(index * blockAlign, blockAlign), channels, samplesPerBlock, samples);
    }
    return samples;
}

}  // namespace VRA::Internal::Audio
