#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Little-endian numbers inside metadata payloads; floats as their IEEE 754
// single-precision bit pattern.
namespace OmbrixDravlin::PayloadBytes {

void appendU16(std::vector<std::uint8_t>& payload, std::uint16_t value);
void appendFloat(std::vector<std::uint8_t>& payload, float value);
// The caller checks that the bytes at the offset exist.
std::uint16_t u16At(std::span<const std::uint8_t> payload, std::size_t offset);
float floatAt(std::span<const std::uint8_t> payload, std::size_t offset);

}  // namespace OmbrixDravlin::PayloadBytes
