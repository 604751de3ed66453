#include "game/worlds/PayloadBytes.h"

#include <bit>

namespace OmbrixDravlin::PayloadBytes {

void appendU16(std::vector<std::uint8_t>& payload, std::uint16_t value)
{
    payload.push_back(static_cast<std::uint8_t>(value & 0xFF));
    payload.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendFloat(std::vector<std::uint8_t>& payload, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        payload.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
    }
}

std::uint16_t u16At(std::span<const std::uint8_t> payload, std::size_t offset)
{
    return static_cast<std::uint16_t>(payload[offset] | (payload[offset + 1] << 8));
}

float floatAt(std::span<const std::uint8_t> payload, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= std::uint32_t{payload[offset + i]} << (8 * i);
    }
    return std::bit_cast<float>(bits);
}

}  // namespace OmbrixDravlin::PayloadBytes
