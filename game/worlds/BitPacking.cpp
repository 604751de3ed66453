#include "game/worlds/BitPacking.h"

#include <algorithm>
#include <stdexcept>

namespace OmbrixDravlin::Worlds {

namespace PackedIndexErrors {

void throwBadBitsPerValue()
{
    throw std::out_of_range("bitsPerValue must be in range 1..16");
}

void throwIndexOutside()
{
    throw std::out_of_range("Packed value index is outside of storage");
}

void throwCrossesOutside()
{
    throw std::out_of_range("Packed value crosses outside of storage");
}

}  // namespace PackedIndexErrors

namespace {

void requireBitsPerValue(std::uint8_t bitsPerValue)
{
    if (bitsPerValue < 1 || bitsPerValue > 16) {
        PackedIndexErrors::throwBadBitsPerValue();
    }
}

std::uint64_t lowBitMask(std::uint8_t bits)
{
    return (std::uint64_t{1} << bits) - 1;
}

void requireFits(std::uint16_t value, std::uint8_t bitsPerValue)
{
    if (value > lowBitMask(bitsPerValue)) {
        throw std::out_of_range("Packed value does not fit into bitsPerValue");
    }
}

struct PackedSlot {
    std::size_t word;
    unsigned shift;
    bool crosses;
};

PackedSlot locateSlot(std::size_t wordCount, std::size_t index, std::uint8_t bitsPerValue)
{
    const std::size_t bit = index * bitsPerValue;
    const PackedSlot slot{bit / 64, static_cast<unsigned>(bit % 64), 64 - bit % 64 < bitsPerValue};
    if (slot.word >= wordCount) {
        PackedIndexErrors::throwIndexOutside();
    }
    if (slot.crosses && slot.word + 1 >= wordCount) {
        PackedIndexErrors::throwCrossesOutside();
    }
    return slot;
}

std::uint16_t readSlot(std::span<const std::uint64_t> words, const PackedSlot& slot, std::uint8_t bitsPerValue)
{
    std::uint64_t bits = words[slot.word] >> slot.shift;
    if (slot.crosses) {
        bits |= words[slot.word + 1] << (64 - slot.shift);
    }
    return static_cast<std::uint16_t>(bits & lowBitMask(bitsPerValue));
}

void writeSlot(std::span<std::uint64_t> words, const PackedSlot& slot, std::uint8_t bitsPerValue, std::uint16_t value)
{
    const std::uint64_t mask = lowBitMask(bitsPerValue);
    words[slot.word] = (words[slot.word] & ~(mask << slot.shift)) | (std::uint64_t{value} << slot.shift);
    if (slot.crosses) {
        const unsigned written = 64 - slot.shift;
        const std::uint64_t highMask = mask >> written;
        words[slot.word + 1] = (words[slot.word + 1] & ~highMask) | (std::uint64_t{value} >> written);
    }
}

}  // namespace

std::uint8_t bitsNeededForPalette(std::uint64_t count)
{
    if (count < 1 || count > 256) {
        throw std::out_of_range("Palette count must be in range 1..256");
    }
    std::uint8_t bits = 1;
    while ((std::uint64_t{1} << bits) < count) {
        ++bits;
    }
    return bits;
}

std::size_t packedWordCount(std::size_t valueCount, std::uint8_t bitsPerValue)
{
    requireBitsPerValue(bitsPerValue);
    return (valueCount * bitsPerValue + 63) / 64;
}

std::vector<std::uint64_t> packPaletteIndices(std::span<const std::uint16_t> values, std::uint8_t bitsPerValue)
{
    std::vector<std::uint64_t> words(packedWordCount(values.size(), bitsPerValue), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        requireFits(values[i], bitsPerValue);
        writeSlot(words, locateSlot(words.size(), i, bitsPerValue), bitsPerValue, values[i]);
    }
    return words;
}

std::vector<std::uint16_t> unpackPaletteIndices(
    std::span<const std::uint64_t> words, std::size_t count, std::uint8_t bitsPerValue)
{
    if (count == 0) {
        return {};
    }
    requireBitsPerValue(bitsPerValue);
    std::vector<std::uint16_t> values;
    values.reserve(std::min(count, words.size() * 64 / bitsPerValue));
    for (std::size_t i = 0; i < count; ++i) {
        values.push_back(readSlot(words, locateSlot(words.size(), i, bitsPerValue), bitsPerValue));
    }
    return values;
}

void setPackedIndex(std::span<std::uint64_t> words, std::size_t index, std::uint8_t bitsPerValue, std::uint16_t value)
{
    requireBitsPerValue(bitsPerValue);
    requireFits(value, bitsPerValue);
    writeSlot(words, locateSlot(words.size(), index, bitsPerValue), bitsPerValue, value);
}

}  // namespace OmbrixDravlin::Worlds
