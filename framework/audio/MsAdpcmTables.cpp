#include "framework/audio/MsAdpcmTables.h"

#include "framework/audio/RiffBytes.h"

#include <array>

namespace VRA::Internal::Audio {

namespace {

constexpr std::array<MsAdpcmCoefficientPair, 7> kMsAdpcmCoefficients = {{
    {256, 0},
    {512, -256},
    {0, 0},
    {192, 64},
    {240, 0},
    {460, -208},
    {392, -232},
}};

constexpr std::array<std::int32_t, 16> kMsAdpcmAdaptation = {
    230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};

}  // namespace

std::span<const MsAdpcmCoefficientPair, 7> MsAdpcmCoefficients()
{
    return kMsAdpcmCoefficients;
}

std::span<const std::int32_t, 16> MsAdpcmAdaptationTable()
{
    return kMsAdpcmAdaptation;
}

std::vector<std::uint8_t> MsAdpcmFormatExtension(std::uint16_t samplesPerBlock)
{
    std::vector<std::uint8_t> extension;
    extension.reserve(4 + 4 * kMsAdpcmCoefficients.size());
    appendUInt16LE(extension, samplesPerBlock);
    appendUInt16LE(extension, static_cast<std::uint16_t>(kMsAdpcmCoefficients.size()));
    for (const MsAdpcmCoefficientPair& pair : kMsAdpcmCoefficients) {
        appendUInt16LE(extension, static_cast<std::uint16_t>(pair.coef1));
        appendUInt16LE(extension, static_cast<std::uint16_t>(pair.coef2));
    }
    return extension;
}

}  // namespace VRA::Internal::Audio
