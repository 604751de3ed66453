#pragma once

#include <cstdint>

namespace System::detail {

// The components an exact date-time match read. Each starts at its unset
// value; the matcher writes only those its format's specifiers name, and
// checks no ranges.
struct ExactDateTimeFields {
    std::int32_t year = -1;
    std::int32_t month = -1;
    std::int32_t day = -1;
    std::int32_t hour = -1;
    std::int32_t minute = -1;
    std::int32_t second = -1;
    std::int32_t fractionTicks = 0;  // units of 100 ns
    std::int32_t dayOfWeek = -1;     // 0 is Sunday
    std::int32_t meridiem = -1;      // 0 AM, 1 PM
    bool twelveHour = false;
    bool hasOffset = false;
    bool isUtc = false;
    std::int32_t offsetMinutes = 0;
};

}  // namespace System::detail
