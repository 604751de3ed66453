#include "framework/graphics/Utf8CodeUnitReader.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

constexpr char16_t UnreadableUnit = u'?';

// Continuation bytes a lead byte announces, or -1 when it is no lead byte.
int ContinuationCount(std::uint8_t lead)
{
    if ((lead & 0xE0u) == 0xC0u) {
        return 1;
    }
    if ((lead & 0xF0u) == 0xE0u) {
        return 2;
    }
    if ((lead & 0xF8u) == 0xF0u) {
        return 3;
    }
    return -1;
}

}  // namespace

bool Utf8CodeUnitReader::Next(char16_t& unit)
{
    if (pendingLowSurrogate_ != 0) {
        unit = pendingLowSurrogate_;
        pendingLowSurrogate_ = 0;
        return true;
    }
    if (position_ >= text_.size()) {
        return false;
    }
    const auto lead = static_cast<std::uint8_t>(text_[position_]);
    if (lead < 0x80u) {
        unit = lead;
        ++position_;
        return true;
    }
    const int continuations = ContinuationCount(lead);
    if (continuations < 0 || position_ + static_cast<std::size_t>(continuations) >= text_.size()) {
        unit = UnreadableUnit;
        ++position_;
        return true;
    }
    std::uint32_t value = lead & (0x7Fu >> (continuations + 1));
    for (int k = 1; k <= continuations; ++k) {
        const auto next = static_cast<std::uint8_t>(text_[position_ + static_cast<std::size_t>(k)]);
        if ((next & 0xC0u) != 0x80u) {
            unit = UnreadableUnit;
            ++position_;
            return true;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    position_ += static_cast<std::size_t>(continuations) + 1;
    if (value <= 0xFFFFu) {
        unit = static_cast<char16_t>(value);
    } else if (value <= 0x10FFFFu) {
        unit = static_cast<char16_t>(0xD800u + ((value - 0x10000u) >> 10));
        pendingLowSurrogate_ = static_cast<char16_t>(0xDC00u + (value & 0x3FFu));
    } else {
        unit = UnreadableUnit;
    }
    return true;
}

}  // namespace Microsoft::Xna::Framework::Graphics
