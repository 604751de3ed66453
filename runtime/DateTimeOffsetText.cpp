#include "runtime/DateTimeOffset.h"

#include "runtime/DateTimeFormatInfo.h"
#include "runtime/FormatSpecifier.h"

#include <cstdio>
#include <cstdlib>

namespace System {

std::string DateTimeOffset::ToString() const
{
    const int minutes = static_cast<int>(offset_.getTotalMinutesProperty());
    const int magnitude = std::abs(minutes);
    // Offsets stay within 14 hours; the room is for what the compiler cannot know.
    char offsetText[16];
    std::snprintf(offsetText, sizeof offsetText, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60,
        magnitude % 60);
    return clockTime_.ToString() + offsetText;
}

std::string DateTimeOffset::ToString(const std::string& format) const
{
    if (format.empty()) {
        return ToString();
    }
    const Globalization::DateTimeFormatInfo& info = Globalization::DateTimeFormatInfo::getInvariantInfoProperty();
    if (format.size() > 1) {
        return clockTime_.formatCustom(format, info, &offset_);
    }
    switch (format[0]) {
    case 'O':
    case 'o':
        return clockTime_.formatCustom("yyyy-MM-ddTHH:mm:ss.fffffffzzz", info, &offset_);
    case 'R':
    case 'r':
        return getUtcDateTimeProperty().ToString("ddd, dd MMM yyyy HH:mm:ss") + " GMT";
    case 'u':
        return getUtcDateTimeProperty().ToString("yyyy-MM-dd HH:mm:ssZ");
    case 'U':
        detail::throwInvalidFormatSpecifier();
    default:
        return clockTime_.ToString(format);
    }
}

}  // namespace System
