#pragma once

#include "runtime/DateTimeStyles.h"
#include "runtime/ExactDateTimeFields.h"
#include "runtime/ExactParseOptions.h"

#include <string>

namespace System {
class DateTime;
namespace Globalization {
class DateTimeFormatInfo;
}
}  // namespace System

// What the exact parses of DateTime and DateTimeOffset share around the matcher.
namespace System::detail {

// The fixed pattern a one-letter exact format stands for ("o", "r", "s", "u"),
// empty for any other single letter; a longer format is its own pattern.
std::string ExactPatternOf(const std::string& format);

// Matcher options from a culture's names and the white-space styles.
ExactParseOptions ExactOptionsOf(const Globalization::DateTimeFormatInfo& info, Globalization::DateTimeStyles styles);

// The clock reading of matched fields, kind Unspecified; false when they do not
// make a valid date and time or name another day of the week.
bool ClockReadingOf(const ExactDateTimeFields& fields, DateTime& reading);

}  // namespace System::detail
