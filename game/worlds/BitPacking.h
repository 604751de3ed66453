#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Palette indices packed as a little-endian bit stream over 64-bit words:
// value i occupies bits i*b .. i*b+b-1 and may cross into the next word.
namespace OmbrixDravlin::Worlds {

std::uint8_t bitsNeededForPalette(std::uint64_t count);
std::size_t packedWordCount(std::size_t valueCount, std::uint8_t bitsPerValue);
std::vector<std::uint64_t> packPaletteIndices(std::span<const std::uint16_t> values, std::uint8_t bitsPerValue);
std::vector<std::uint16_t> unpackPaletteIndices(
    std::span<const std::uint64_t> words, std::size_t count, std::uint8_t bitsPerValue);
void setPackedIndex(std::span<std::uint64_t> words, std::size_t index, std::uint8_t bitsPerValue, std::uint16_t value);

namespace PackedIndexErrors {
[[noreturn]] void throwBadBitsPerValue();
[[noreturn]] void throwIndexOutside();
[[noreturn]] void throwCrossesOutside();
}  // namespace PackedIndexErrors

// Inline: every block read of the world goes through here.
inline std::uint16_t getPackedIndex(std::span<const std::uint64_t> words, std::size_t index, std::uint8_t bitsPerValue)
{
    if (bitsPerValue < 1 || bitsPerValue > 16) {
        PackedIndexErrors::throwBadBitsPerValue();
    }
    const std::size_t bit = index * bitsPerValue;
    const std::size_t word = bit / 64;
    const unsigned shift = static_cast<unsigned>(bit % 64);
    if (word >= words.size()) {
        PackedIndexErrors::throwIndexOutside();
    }
    std::uint64_t bits = words[word] >> shift;
    if (64 - shift < bitsPerValue) {
        if (word + 1 >= words.size()) {
            PackedIndexErrors::throwCrossesOutside();
        }
        bits |= words[word + 1] << (64 - shift);
    }
    return static_cast<std::uint16_t>(bits & ((std::uint64_t{1} << bitsPerValue) - 1));
}

}  // namespace OmbrixDravlin::Worlds
