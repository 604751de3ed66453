#include "framework/audio/ReverbParameterMap.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace VRA::Internal::Audio {

namespace {

struct ReverbParameterRange {
    float low;
    float high;
};

constexpr std::array<ReverbParameterRange, 22> kReverbParameterRanges = {{
    {0, 300},  // ReflectionsDelay
    {0, 85},   // ReverbDelay
    {0, 30},   // PositionLeft
    {0, 30},   // PositionRight
    {0, 30},   // PositionMatrixLeft
    {0, 30},   // PositionMatrixRight
    {0, 15},   // EarlyDiffusion
    {0, 15},   // LateDiffusion
    {0, 12},   // LowEQGain
    {0, 9},    // LowEQCutoff
    {0, 8},    // HighEQGain
    {0, 14},   // HighEQCutoff
    {0, 5},    // RearDelay
    {20, 20000},  // RoomFilterFreq
    {-100, 0},    // RoomFilterMain
    {-100, 0},    // RoomFilterHF
    {-100, 20},   // ReflectionsGain
    {-100, 20},   // ReverbGain
    {0.1f, std::numeric_limits<float>::max()},  // DecayTime
    {0, 100},  // Density
    {0, 100},  // RoomSize
    {0, 100},  // WetDryMix
}};

void CheckReverbParameters(const ReverbParameters& parameters)
{
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const float value = parameters[i];
        const ReverbParameterRange& range = kReverbParameterRanges[i];
        if (!std::isfinite(value) || value < range.low || value > range.high) {
            throw std::runtime_error("XACT: invalid reverb parameter");
        }
    }
}

// Checked values are finite and within 0..300, so truncation is defined.
std::uint8_t TruncatedByte(float value)
{
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

}  // namespace

FAudioFXReverbParameters MapReverbParameters(const ReverbParameters& parameters)
{
    CheckReverbParameters(parameters);
    FAudioFXReverbParameters mapped{};
    mapped.ReflectionsDelay = static_cast<std::uint32_t>(parameters[0]);
    mapped.ReverbDelay = TruncatedByte(parameters[1]);
    mapped.PositionLeft = TruncatedByte(parameters[2]);
    mapped.PositionRight = TruncatedByte(parameters[3]);
    mapped.PositionMatrixLeft = TruncatedByte(parameters[4]);
    mapped.PositionMatrixRight = TruncatedByte(parameters[5]);
    mapped.EarlyDiffusion = TruncatedByte(parameters[6]);
    mapped.LateDiffusion = TruncatedByte(parameters[7]);
    mapped.LowEQGain = TruncatedByte(parameters[8]);
    mapped.LowEQCutoff = TruncatedByte(parameters[9]);
    mapped.HighEQGain = TruncatedByte(parameters[10]);
    mapped.HighEQCutoff = TruncatedByte(parameters[11]);
    mapped.RearDelay = TruncatedByte(parameters[12]);
    mapped.RoomFilterFreq = parameters[13];
    mapped.RoomFilterMain = parameters[14];
    mapped.RoomFilterHF = parameters[15];
    mapped.ReflectionsGain = parameters[16];
    mapped.ReverbGain = parameters[17];
    mapped.DecayTime = parameters[18];
    mapped.Density = parameters[19];
    mapped.RoomSize = parameters[20];
    mapped.WetDryMix = parameters[21];
    return mapped;
}

}  // namespace VRA::Internal::Audio
