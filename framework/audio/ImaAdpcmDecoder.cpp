#include "framework/audio/ImaAdpcmDecoder.h"

#include "framework/audio/RiffBytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

constexpr std::array<std::int32_t, 89> kImaStepTable = {7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31,
    34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337,
    371, 408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499,
    2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899,
    15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

constexpr std::array<std::int32_t, 16> kImaIndexTable = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr int kImaLastStepIndex = static_cast<int>(kImaStepTable.size()) - 1;
constexpr std::size_t kImaHeaderBytesPerChannel = 4;
// Stereo nibbles come in groups of 4 bytes per channel: 8 frames.
constexpr std::size_t kImaStereoGroupBytes = 8;
constexpr std::size_t kImaStereoGroupFrames = 8;

struct ImaChannelState {
    int predictor;
    int stepIndex;
};

ImaChannelState readImaChannelHeader(const std::uint8_t* header)
{
    return {readInt16LE(header), std::min<int>(header[2], kImaLastStepIndex)};
}

std::int16_t decodeImaNibble(ImaChannelState& state, unsigned nibble)
{
    const int step = kImaStepTable[static_cast<std::size_t>(state.stepIndex)];
    int difference = step >> 3;
    if (nibble & 4) {
        difference += step;
    }
    if (nibble & 2) {
        difference += step >> 1;
    }
    if (nibble & 1) {
        difference += step >> 2;
    }
    const int unclamped = (nibble & 8) ? state.predictor - difference : state.predictor + difference;
    state.predictor = std::clamp(unclamped, -32768, 32767);
    state.stepIndex = std::clamp(state.stepIndex + kImaIndexTable[nibble], 0, kImaLastStepIndex);
    return static_cast<std::int16_t>(state.predictor);
}

// Frames one block yields: what samplesPerBlock asks, cut to what the block's
// bytes hold, and never less than the header frame.
std::size_t imaFramesPerBlock(std::uint16_t channels, std::size_t blockAlign, std::uint16_t samplesPerBlock)
{
    if (samplesPerBlock <= 1) {
        return 1;
    }
    const std::size_t capacity = channels == 1
        ? 1 + 2 * (blockAlign - kImaHeaderBytesPerChannel)
        : 1 + kImaStereoGroupFrames * ((blockAlign - 2 * kImaHeaderBytesPerChannel) / kImaStereoGroupBytes);
    return std::min<std::size_t>(samplesPerBlock, capacity);
}

void decodeImaMonoBlock(std::span<const std::uint8_t> block, std::size_t frames, std::vector<std::int16_t>& out)
{
    ImaChannelState state = readImaChannelHeader(block.data());
    out.push_back(static_cast<std::int16_t>(state.predictor));
    std::size_t produced = 1;
    for (std::size_t offset = kImaHeaderBytesPerChannel; offset < block.size() && produced < frames; ++offset) {
        out.push_back(decodeImaNibble(state, block[offset] & 0x0Fu));
        if (++produced < frames) {
            out.push_back(decodeImaNibble(state, block[offset] >> 4));
            ++produced;
        }
    }
}

void decodeImaStereoBlock(std::span<const std::uint8_t> block, std::size_t frames, std::vector<std::int16_t>& out)
{
    std::array<ImaChannelState, 2> states = {
        readImaChannelHeader(block.data()), readImaChannelHeader(block.data() + kImaHeaderBytesPerChannel)};
    out.push_back(static_cast<std::int16_t>(states[0].predictor));
    out.push_back(static_cast<std::int16_t>(states[1].predictor));
    std::size_t produced = 1;
    for (std::size_t group = 2 * kImaHeaderBytesPerChannel;
         group + kImaStereoGroupBytes <= block.size() && produced < frames; group += kImaStereoGroupBytes) {
        std::array<std::array<std::int16_t, kImaStereoGroupFrames>, 2> decoded{};
        for (std::size_t channel = 0; channel < 2; ++channel) {
            for (std::size_t i = 0; i < kImaStereoGroupBytes / 2; ++i) {
                const std::uint8_t byte = block[group + channel * (kImaStereoGroupBytes / 2) + i];
                decoded[channel][2 * i] = decodeImaNibble(states[channel], byte & 0x0Fu);
                decoded[channel][2 * i + 1] = decodeImaNibble(states[channel], byte >> 4);
            }
        }
        for (std::size_t frame = 0; frame < kImaStereoGroupFrames && produced < frames; ++frame, ++produced) {
            out.push_back(decoded[0][frame]);
            out.push_back(decoded[1][frame]);
        }
    }
}

}  // namespace

std::span<const std::int32_t, 89> ImaAdpcmStepTable()
{
    return kImaStepTable;
}

std::span<const std::int32_t, 16> ImaAdpcmIndexTable()
{
    return kImaIndexTable;
}

std::vector<std::int16_t> DecodeImaAdpcm(std::span<const std::uint8_t> data, std::uint16_t channels,
    std::uint16_t blockAlign, std::uint16_t samplesPerBlock)
{
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("DecodeImaAdpcm: only one or two channels can be decoded.");
    }
    if (blockAlign <= kImaHeaderBytesPerChannel * channels) {
        throw std::invalid_argument("DecodeImaAdpcm: blockAlign is too small for its own header.");
    }
    if (data.size() % blockAlign != 0) {
        throw std::invalid_argument("DecodeImaAdpcm: byte length is not a whole number of blocks.");
    }
    const std::size_t blocks = data.size() / blockAlign;
    const std::size_t framesPerBlock = imaFramesPerBlock(channels, blockAlign, samplesPerBlock);
    std::vector<std::int16_t> samples;
    samples.reserve(blocks * framesPerBlock * channels);
    for (std::size_t index = 0; index < blocks; ++index) {
        const std::span<const std::uint8_t> block = data.subspan(index * blockAlign, blockAlign);
        if (channels == 1) {
            decodeImaMonoBlock(block, framesPerBlock, samples);
        } else {
            decodeImaStereoBlock(block, framesPerBlock, samples);
        }
    }
    return samples;
}

}  // namespace VRA::Internal::Audio
