#include "runtime/ExactDateTimeReading.h"

#include "runtime/DateTime.h"
#include "runtime/DateTimeFormatInfo.h"

#include <algorithm>

namespace System::detail {

using Globalization::DateTimeFormatInfo;
using Globalization::DateTimeStyles;

namespace {

// The 24-hour clock hour of the fields, false when it is out of range.
bool hourOf(const ExactDateTimeFields& fields, int& hour)
{
    hour = fields.hour < 0 ? 0 : fields.hour;
    if (!fields.twelveHour) {
        return hour < 24;
    }
    if (hour < 1 || hour > 12) {
        return false;
    }
    if (fields.meridiem == 1 && hour != 12) {
        hour += 12;
    } else if (fields.meridiem == 0 && hour == 12) {
        hour = 0;
    }
    return true;
}

}  // namespace

// The fixed pattern a one-letter exact format stands for; empty when none.
std::string ExactPatternOf(const std::string& format)
{
    if (format.size() != 1) {
        return format;
    }
    switch (format[0]) {
    case 'o':
    case 'O':
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    case 'r':
    case 'R':
        return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    case 's':
        return "yyyy-MM-ddTHH:mm:ss";
    case 'u':
        return "yyyy-MM-dd HH:mm:ss'Z'";
    default:
        return {};
    }
}

ExactParseOptions ExactOptionsOf(const DateTimeFormatInfo& info, DateTimeStyles styles)
{
    ExactParseOptions options;
    const auto& shortMonths = info.getAbbreviatedMonthNamesProperty();
    const auto& longMonths = info.getMonthNamesProperty();
    std::copy_n(shortMonths.begin(), options.shortMonthNames.size(), options.shortMonthNames.begin());
    std::copy_n(longMonths.begin(), options.longMonthNames.size(), options.longMonthNames.begin());
    options.shortDayNames = info.getAbbreviatedDayNamesProperty();
    options.longDayNames = info.getDayNamesProperty();
    options.trimLeadingWhite = HasAnyFlag(styles, DateTimeStyles::LeadingWhiteSpace);
    options.trimTrailingWhite = HasAnyFlag(styles, DateTimeStyles::TrailingWhiteSpace);
    options.skipInnerWhite = HasAnyFlag(styles, DateTimeStyles::InnerWhiteSpace);
    options.acceptOffset = true;
    return options;
}

// The clock reading of matched fields, kind Unspecified; false when the
// fields do not make a valid date and time.
bool ClockReadingOf(const ExactDateTimeFields& fields, DateTime& reading)
{
    if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1
        || fields.day > DateTime::DaysInMonth(fields.year, fields.month)) {
        return false;
    }
    int hour = 0;
    const int minute = std::max(fields.minute, 0);
    const int second = std::max(fields.second, 0);
    if (!hourOf(fields, hour) || minute > 59 || second > 59) {
        return false;
    }
    reading = DateTime(DateTime::dateToTicks(fields.year, fields.month, fields.day, hour, minute, second, 0));
    if (fields.fractionTicks != 0) {
        reading = reading.AddTicks(fields.fractionTicks);
    }
    return fields.dayOfWeek < 0 || fields.dayOfWeek == reading.getDayOfWeekProperty();
}

}  // namespace System::detail
