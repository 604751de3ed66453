#pragma once

#include <cstdint>

namespace System::Globalization {

// Options of the date and time parsers, combined as bit flags. The value 8 has
// no name and no effect; what each flag does, and which combinations are
// refused, is up to the parser.
enum class DateTimeStyles : std::int32_t {
    None = 0,
    LeadingWhiteSpace = 1,
    TrailingWhiteSpace = 2,
    InnerWhiteSpace = 4,
    AdjustToUniversal = 0x10,
    AssumeLocal = 0x20,
    AssumeUniversal = 0x40,
    RoundtripKind = 0x80,
};

constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b)
{
    return static_cast<DateTimeStyles>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr DateTimeStyles operator&(DateTimeStyles a, DateTimeStyles b)
{
    return static_cast<DateTimeStyles>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// True when `styles` holds any flag of `flags`.
constexpr bool HasAnyFlag(DateTimeStyles styles, DateTimeStyles flags)
{
    return (styles & flags) != DateTimeStyles::None;
}

}  // namespace System::Globalization
