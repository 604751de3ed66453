#include "framework/audio/MsAdpcmEncoder.h"

#include "framework/audio/MsAdpcmTables.h"
#include "framework/audio/RiffBytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

constexpr std::size_t kMsEncoderHeaderBytesPerChannel = 7;
constexpr std::int32_t kMsEncoderMaxDelta = 0x2AAAAA;
constexpr std::array<int, 5> kInitialDeltaDivisors = {2, 3, 4, 6, 8};

struct BlockStart {
    std::int32_t predictorIndex;
    std::int32_t delta;
};

int predictMsSample(const MsAdpcmCoefficientPair& pair, int sample1, int sample2)
{
    return (sample1 * pair.coef1 + sample2 * pair.coef2) / 256;
}

std::int64_t meanAbsoluteResidual(std::span<const std::int16_t> x, const MsAdpcmCoefficientPair& pair)
{
    std::int64_t sum = 0;
    for (std::size_t t = 2; t < x.size(); ++t) {
        sum += std::abs(x[t] - predictMsSample(pair, x[t - 1], x[t - 2]));
    }
    return sum / static_cast<std::int64_t>(x.size() - 2);
}

std::int64_t trialSquaredError(std::span<const std::int16_t> x, BlockStart start)
{
    ChannelState state{start.predictorIndex, start.delta, x[1], x[0]};
    std::int64_t error = 0;
    for (std::size_t t = 2; t < x.size(); ++t) {
        EncodeSample(state, x[t]);
        const std::int64_t difference = x[t] - state.sample1;
        error += difference * difference;
    }
    return error;
}

// The predictor and initial delta that encode this channel's block with the
// smallest squared error; ties keep the earlier candidate.
BlockStart chooseBlockStart(std::span<const std::int16_t> x)
{
    const auto coefficients = MsAdpcmCoefficients();
    BlockStart best{0, 16};
    std::int64_t bestError = std::numeric_limits<std::int64_t>::max();
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        const std::int64_t base = 4 * std::clamp<std::int64_t>(meanAbsoluteResidual(x, coefficients[k]) / 4, 16, 16384);
        for (const int divisor : kInitialDeltaDivisors) {
            const BlockStart candidate{
                static_cast<std::int32_t>(k), static_cast<std::int32_t>(std::clamp<std::int64_t>(base / divisor, 16, 16384))};
            const std::int64_t error = trialSquaredError(x, candidate);
            if (error < bestError) {
                bestError = error;
                best = candidate;
            }
        }
    }
    return best;
}

std::size_t msEncodedBlockAlign(std::size_t channels, std::size_t samplesPerBlock)
{
    return kMsEncoderHeaderBytesPerChannel * channels + (channels * (samplesPerBlock - 2) + 1) / 2;
}

// The input cut to whole frames and padded with its last frame to whole blocks.
std::vector<std::int16_t> framesInWholeBlocks(
    std::span<const std::int16_t> samples, std::size_t channels, std::size_t totalFrames)
{
    const std::size_t inputFrames = samples.size() / channels;
    std::vector<std::int16_t> padded(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(inputFrames * channels));
    padded.reserve(totalFrames * channels);
    const std::size_t lastFrame = (inputFrames - 1) * channels;
    for (std::size_t frame = inputFrames; frame < totalFrames; ++frame) {
        for (std::size_t channel = 0; channel < channels; ++channel) {
            padded.push_back(padded[lastFrame + channel]);
        }
    }
    return padded;
}

void encodeMsBlock(std::span<const std::int16_t> interleaved, std::size_t channels, std::vector<std::uint8_t>& out)
{
    const std::size_t samplesPerBlock = interleaved.size() / channels;
    std::array<std::vector<std::int16_t>, 2> x;
    std::array<ChannelState, 2> states{};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        x[channel].reserve(samplesPerBlock);
        for (std::size_t t = 0; t < samplesPerBlock; ++t) {
            x[channel].push_back(interleaved[t * channels + channel]);
        }
        const BlockStart start = chooseBlockStart(x[channel]);
        states[channel] = {start.predictorIndex, start.delta, x[channel][1], x[channel][0]};
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        out.push_back(static_cast<std::uint8_t>(states[channel].predictorIndex));
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        AppendInt16(out, states[channel].delta);
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        AppendInt16(out, states[channel].sample1);
    }
    for (std::size_t channel = 0; channel < channels; ++channel) {
        AppendInt16(out, states[channel].sample2);
    }
    if (channels == 1) {
        for (std::size_t t = 2; t < samplesPerBlock; t += 2) {
            const std::uint8_t high = EncodeSample(states[0], x[0][t]);
            const std::uint8_t low = t + 1 < samplesPerBlock ? EncodeSample(states[0], x[0][t + 1]) : 0;
            out.push_back(static_cast<std::uint8_t>(high << 4 | low));
        }
    } else {
        for (std::size_t t = 2; t < samplesPerBlock; ++t) {
            const std::uint8_t high = EncodeSample(states[0], x[0][t]);
            const std::uint8_t low = EncodeSample(states[1], x[1][t]);
            out.push_back(static_cast<std::uint8_t>(high << 4 | low));
        }
    }
}

}  // namespace

std::uint8_t EncodeSample(ChannelState& state, std::int16_t sample)
{
    const auto coefficients = MsAdpcmCoefficients();
    if (state.predictorIndex < 0 || static_cast<std::size_t>(state.predictorIndex) >= coefficients.size()
        || state.delta < 1 || state.delta > kMsEncoderMaxDelta) {
        throw std::invalid_argument("EncodeSample: the channel state names no standard predictor or delta.");
    }
    const int prediction = predictMsSample(coefficients[static_cast<std::size_t>(state.predictorIndex)],
        state.sample1, state.sample2);
    const int difference = sample - prediction;
    int quotient = difference / state.delta;
    const int remainder = difference % state.delta;
    if (remainder > state.delta / 2) {
        ++quotient;
    } else if (remainder < -(state.delta / 2)) {
        --quotient;
    }
    const int nibble = std::clamp(quotient, -8, 7);
    const std::int64_t reconstructed = prediction + static_cast<std::int64_t>(state.delta) * nibble;
    state.sample2 = state.sample1;
    state.sample1 = static_cast<std::int16_t>(std::clamp<std::int64_t>(reconstructed, -32768, 32767));
    const std::int64_t scaled = static_cast<std::int64_t>(state.delta) * MsAdpcmAdaptationTable()[nibble & 15];
    state.delta = scaled > 4351 ? static_cast<std::int32_t>(std::min<std::int64_t>(scaled >> 8, kMsEncoderMaxDelta)) : 16;
    return static_cast<std::uint8_t>(nibble & 15);
}

void AppendInt16(std::vector<std::uint8_t>& bytes, int value)
{
    appendUInt16LE(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
}

MsAdpcmEncodedAudio EncodeMsAdpcm(
    std::span<const std::int16_t> samples, std::uint16_t channels, std::uint16_t samplesPerBlock)
{
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("EncodeMsAdpcm: only one or two channels can be encoded.");
    }
    if (samplesPerBlock < 4) {
        throw std::invalid_argument("EncodeMsAdpcm: a block must carry at least four frames.");
    }
    const std::size_t blockAlign = msEncodedBlockAlign(channels, samplesPerBlock);
    if (blockAlign > std::numeric_limits<std::uint16_t>::max()) {
        throw std::invalid_argument("EncodeMsAdpcm: a block of that many frames is larger than a blockAlign can state.");
    }
    MsAdpcmEncodedAudio encoded;
    encoded.blockAlign = static_cast<std::uint16_t>(blockAlign);
    encoded.samplesPerBlock = samplesPerBlock;
    const std::size_t inputFrames = samples.size() / channels;
    if (inputFrames == 0) {
        return encoded;
    }
    const std::size_t blocks = (inputFrames + samplesPerBlock - 1) / samplesPerBlock;
    const std::size_t totalFrames = blocks * samplesPerBlock;
    if (totalFrames > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("EncodeMsAdpcm: more frames than a 32-bit frame count can state.");
    }
    const std::vector<std::int16_t> padded = framesInWholeBlocks(samples, channels, totalFrames);
    encoded.bytes.reserve(blocks * blockAlign);
    const std::size_t samplesInBlock = static_cast<std::size_t>(samplesPerBlock) * channels;
    for (std::size_t block = 0; block < blocks; ++block) {
        encodeMsBlock(std::span<const std::int16_t>(padded).subspan(block * samplesInBlock, samplesInBlock), channels,
            encoded.bytes);
    }
    encoded.frames = static_cast<std::uint32_t>(totalFrames);
    return encoded;
}

}  // namespace VRA::Internal::Audio
