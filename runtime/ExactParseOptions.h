#pragma once

#include <array>
#include <string>

namespace System::detail {

// What the exact date-time matcher takes from the culture and the parse styles.
struct ExactParseOptions {
    std::array<std::string, 12> shortMonthNames;  // January first
    std::array<std::string, 12> longMonthNames;
    std::array<std::string, 7> shortDayNames;  // Sunday first
    std::array<std::string, 7> longDayNames;
    bool trimLeadingWhite = false;
    bool trimTrailingWhite = false;
    bool skipInnerWhite = false;
    bool acceptOffset = false;
};

}  // namespace System::detail
