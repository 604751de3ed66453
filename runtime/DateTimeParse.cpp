#include "runtime/DateTime.h"

#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/DateTimeFormatInfo.h"
#include "runtime/DateTimeLimits.h"
#include "runtime/ExactDateTimeReading.h"
#include "runtime/ExactInputCursor.h"
#include "runtime/FormatException.h"
#include "runtime/FormatSpecifier.h"
#include "runtime/ILocalTimeZone.h"
#include "runtime/MatchExactFormat.h"
#include "runtime/String.h"

#include <algorithm>

namespace System {

namespace {

using Globalization::DateTimeFormatInfo;
using Globalization::DateTimeStyles;
using detail::ExactInputCursor;

constexpr std::int32_t definedStyles = 0xFF;
constexpr int minutesPerHour = 60;

const char* const kDateTimeNotRecognized = "String was not recognized as a valid DateTime: ";
const char* const noFormats = "No format specifiers were provided.";

[[noreturn]] void throwDateTimeNotRecognized(const std::string& s)
{
    throw FormatException(kDateTimeNotRecognized + s);
}

void checkDateTimeStyles(DateTimeStyles styles, const char* paramName)
{
    if (static_cast<std::int32_t>(styles) & ~definedStyles) {
        throw ArgumentException("An undefined DateTimeStyles value is being used.", paramName);
    }
    if (HasAnyFlag(styles, DateTimeStyles::AssumeLocal) && HasAnyFlag(styles, DateTimeStyles::AssumeUniversal)) {
        throw ArgumentException(
            "The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.", paramName);
    }
    if (HasAnyFlag(styles, DateTimeStyles::RoundtripKind)
        && HasAnyFlag(styles,
            DateTimeStyles::AdjustToUniversal | DateTimeStyles::AssumeLocal | DateTimeStyles::AssumeUniversal)) {
        throw ArgumentException("The DateTimeStyles value RoundtripKind cannot be used with the values AssumeLocal, "
                                "AssumeUniversal or AdjustToUniversal.",
            paramName);
    }
}

// Digits scaled up to seven places: ".5" is 5000000 ticks.
std::int32_t scaledFraction(std::int32_t value, int digits)
{
    for (int i = digits; i < detail::kTickFractionDigits; ++i) {
        value *= 10;
    }
    return value;
}

// Z, z, or a sign and h, hh, hhm, hhmm, h:m, h:mm, hh:m or hh:mm; minutes
// written with two digits must be below 60, hours are not limited.
bool takeZoneDesignator(ExactInputCursor& in)
{
    if (in.takeByte('Z') || in.takeByte('z')) {
        return true;
    }
    if (!in.takeByte('+') && !in.takeByte('-')) {
        return false;
    }
    std::int32_t value = 0;
    const int digits = in.takeDigits(4, value);
    if (digits == 0) {
        return false;
    }
    if (in.takeByte(':')) {
        std::int32_t minutes = 0;
        const int minuteDigits = in.takeDigits(2, minutes);
        return digits <= 2 && minuteDigits >= 1 && (minuteDigits == 1 || minutes < minutesPerHour);
    }
    return digits <= 2 || value % 100 < minutesPerHour;
}

struct ClockReading {
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t fraction = 0;
};

bool takeClock(ExactInputCursor& in, ClockReading& clock)
{
    if (!in.takeNumber(1, clock.hour) || !in.takeByte(':') || !in.takeNumber(1, clock.minute) || !in.takeByte(':')
        || !in.takeNumber(1, clock.second)) {
        return false;
    }
    if (in.takeByte('.')) {
        const int digits = in.takeDigits(detail::kTickFractionDigits, clock.fraction);
        if (digits == 0 || (!in.atEnd() && detail::isAsciiDigit(in.peek()))) {
            return false;
        }
        clock.fraction = scaledFraction(clock.fraction, digits);
    }
    return true;
}

const ILocalTimeZone& requireZone(const ILocalTimeZone* zone, const char* reason)
{
    if (zone == nullptr) {
        throw ArgumentNullException(std::string("zone"),
            std::string("A local time zone is required because ") + reason
                + ". Pass System::TimeZone::CurrentTimeZone(), or use a style that does not convert.");
    }
    return *zone;
}

DateTime withoutZone(long long ticks, DateTimeStyles styles, const ILocalTimeZone* zone)
{
    const bool adjust = HasAnyFlag(styles, DateTimeStyles::AdjustToUniversal);
    if (HasAnyFlag(styles, DateTimeStyles::AssumeLocal)) {
        const DateTime local(ticks, DateTimeKind::Local);
        if (!adjust) {
            return local;
        }
        return local.ToUniversalTime(
            requireZone(zone, "AssumeLocal with AdjustToUniversal converts a local value to UTC"));
    }
    if (HasAnyFlag(styles, DateTimeStyles::AssumeUniversal)) {
        const DateTime universal(ticks, DateTimeKind::Utc);
        if (adjust) {
            return universal;
        }
        return universal.ToLocalTime(
            requireZone(zone, "AssumeUniversal without AdjustToUniversal converts a UTC value to local"));
    }
    return DateTime(ticks);
}

// False when the offset is beyond 14 hours or moves the value out of range.
bool withZone(long long ticks, const detail::ExactDateTimeFields& fields, DateTimeStyles styles,
    const ILocalTimeZone* zone, DateTime& value)
{
    if (fields.offsetMinutes < -detail::kMaxOffsetMinutes || fields.offsetMinutes > detail::kMaxOffsetMinutes) {
        return false;
    }
    if (HasAnyFlag(styles, DateTimeStyles::RoundtripKind) && fields.isUtc) {
        value = DateTime(ticks, DateTimeKind::Utc);
        return true;
    }
    const long long universalTicks = ticks - fields.offsetMinutes * TimeSpan::TicksPerMinute;
    if (universalTicks < 0 || universalTicks > DateTime::MaxTicks) {
        return false;
    }
    value = DateTime(universalTicks, DateTimeKind::Utc);
    if (!HasAnyFlag(styles, DateTimeStyles::AdjustToUniversal)) {
        value = value.ToLocalTime(requireZone(zone,
            "a zone-qualified input is converted to local time unless AdjustToUniversal or RoundtripKind is used"));
    }
    return true;
}

}  // namespace

bool DateTime::TryParse(const std::string& s, DateTime& result)
{
    result = MinValue;
    const std::string text = String::Trim(s);
    ExactInputCursor in(text);
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    ClockReading clock;
    if (text.empty() || !in.takeNumber(4, year) || !in.takeByte('-') || !in.takeNumber(1, month)
        || !in.takeByte('-') || !in.takeNumber(1, day)) {
        return false;
    }
    if ((in.takeByte(' ') || in.takeByte('T')) && !takeClock(in, clock)) {
        return false;
    }
    if (!in.atEnd() && (!takeZoneDesignator(in) || !in.atEnd())) {
        return false;
    }
    try {
        result = DateTime(dateToTicks(year, month, day, clock.hour, clock.minute, clock.second, 0) + clock.fraction);
    } catch (const ArgumentException&) {
        result = MinValue;
        return false;
    }
    return true;
}

DateTime DateTime::Parse(const std::string& s)
{
    DateTime result;
    if (!TryParse(s, result)) {
        throwDateTimeNotRecognized(s);
    }
    return result;
}

bool DateTime::TryParseExact(const std::string& s, const std::string& format, const IFormatProvider* provider,
    DateTimeStyles styles, DateTime& result, const ILocalTimeZone* zone)
{
    checkDateTimeStyles(styles, "style");
    const DateTimeFormatInfo& info = DateTimeFormatInfo::GetInstance(provider);
    const detail::ExactParseOptions options = detail::ExactOptionsOf(info, styles);
    result = MinValue;
    const std::string pattern = detail::ExactPatternOf(format);
    if (pattern.empty()) {
        return false;
    }
    detail::ExactDateTimeFields fields;
    DateTime reading;
    if (!detail::MatchExactFormat(s, pattern, detail::ExactTokenSet::AllTokens, fields, options)
        || !detail::ClockReadingOf(fields, reading)) {
        return false;
    }
    DateTime value;
    if (!fields.hasOffset) {
        value = withoutZone(reading.getTicksProperty(), styles, zone);
    } else if (!withZone(reading.getTicksProperty(), fields, styles, zone, value)) {
        return false;
    }
    result = value;
    return true;
}

bool DateTime::TryParseExact(
    const std::string& s, const std::string& format, const IFormatProvider* provider, DateTime& result)
{
    return TryParseExact(s, format, provider, DateTimeStyles::None, result, nullptr);
}

bool DateTime::TryParseExact(const std::string& s, const std::string& format, DateTime& result)
{
    return TryParseExact(s, format, nullptr, result);
}

bool DateTime::TryParseExact(const std::string& s, const std::vector<std::string>& formats,
    const IFormatProvider* provider, DateTimeStyles styles, DateTime& result, const ILocalTimeZone* zone)
{
    checkDateTimeStyles(styles, "styles");
    result = MinValue;
    if (formats.empty() || s.empty()) {
        return false;
    }
    for (const std::string& format : formats) {
        if (format.empty()) {
            return false;
        }
        if (TryParseExact(s, format, provider, styles, result, zone)) {
            return true;
        }
    }
    return false;
}

DateTime DateTime::ParseExact(const std::string& s, const std::string& format, const IFormatProvider* provider,
    DateTimeStyles styles, const ILocalTimeZone* zone)
{
    DateTime result;
    if (!TryParseExact(s, format, provider, styles, result, zone)) {
        throwDateTimeNotRecognized(s);
    }
    return result;
}

DateTime DateTime::ParseExact(const std::string& s, const std::string& format, const IFormatProvider* provider)
{
    return ParseExact(s, format, provider, DateTimeStyles::None, nullptr);
}

DateTime DateTime::ParseExact(const std::string& s, const std::string& format)
{
    return ParseExact(s, format, nullptr);
}

DateTime DateTime::ParseExact(const std::string& s, const std::vector<std::string>& formats,
    const IFormatProvider* provider, DateTimeStyles styles, const ILocalTimeZone* zone)
{
    checkDateTimeStyles(styles, "styles");
    if (formats.empty()) {
        throw FormatException(noFormats);
    }
    if (s.empty()) {
        throwDateTimeNotRecognized(s);
    }
    DateTime result;
    for (const std::string& format : formats) {
        if (format.empty()) {
            throw FormatException(noFormats);
        }
        if (TryParseExact(s, format, provider, styles, result, zone)) {
            return result;
        }
    }
    throwDateTimeNotRecognized(s);
}

}  // namespace System
