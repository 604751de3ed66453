#pragma once

namespace System::Globalization {

// Options of the exact duration parser; any other value is refused.
enum class TimeSpanStyles : int {
    None = 0,
    Negative = 1,
};

}  // namespace System::Globalization
