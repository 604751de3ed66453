#include "runtime/DateTimeOffset.h"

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

#include <algorithm>
#include <cstdint>
#include <optional>

namespace System {

namespace {

using Globalization::DateTimeFormatInfo;
using Globalization::DateTimeStyles;
using detail::ExactInputCursor;

// Every named style but the unnamed 8.
constexpr std::int32_t kAcceptedStyles = 0xF7;
constexpr long long kMaxOffsetTicks = detail::kMaxOffsetMinutes * TimeSpan::TicksPerMinute;

const char* const kNotRecognized = "String was not recognized as a valid DateTimeOffset";
const char* const kNoFormats = "No format specifiers were provided.";

[[noreturn]] void throwDateTimeOffsetNotRecognized(const std::string& text)
{
    throw FormatException(std::string(kNotRecognized) + ": " + text);
}

std::string trimmedWhite(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && ExactInputCursor::isWhite(text[begin])) {
        ++begin;
    }
    while (end > begin && ExactInputCursor::isWhite(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// "Z", or a sign with h, hh, h:m, hh:mm (and mixed widths), or hhm / hhmm read as
// one number; it must end the text. Minutes written with two digits stay below 60.
std::optional<int> takeOffsetDesignator(ExactInputCursor& in)
{
    if (in.takeByte('Z') || in.takeByte('z')) {
        return in.atEnd() ? std::optional<int>(0) : std::nullopt;
    }
    const bool negative = in.takeByte('-');
    if (!negative && !in.takeByte('+')) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    const int digits = in.takeDigits(4, number);
    int hours = number;
    int minutes = 0;
    if (digits == 0) {
        return std::nullopt;
    }
    if (digits > 2) {
        hours = number / 100;
        minutes = number % 100;
    } else if (in.takeByte(':')) {
        std::int32_t written = 0;
        if (in.takeDigits(2, written) == 0) {
            return std::nullopt;
        }
        minutes = written;
    }
    const int total = hours * 60 + minutes;
    if (minutes > 59 || !in.atEnd() || total > detail::kMaxOffsetMinutes) {
        return std::nullopt;
    }
    return negative ? -total : total;
}

struct LenientReading {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::int32_t fraction = 0;
    std::optional<int> offsetMinutes;
};

// A '.' and one to seven digits, scaled to ticks. An eighth digit is left for the
// offset designator, which then fails.
bool takeFraction(ExactInputCursor& in, std::int32_t& ticks)
{
    const int digits = in.takeDigits(detail::kTickFractionDigits, ticks);
    for (int i = digits; i < detail::kTickFractionDigits; ++i) {
        ticks *= 10;
    }
    return digits > 0;
}

bool takeLenient(const std::string& text, LenientReading& reading)
{
    ExactInputCursor in(text);
    if (!in.takeNumber(4, reading.year) || !in.takeByte('-') || !in.takeNumber(1, reading.month)
        || !in.takeByte('-') || !in.takeNumber(1, reading.day)) {
        return false;
    }
    if (in.atEnd()) {
        return true;
    }
    if (in.takeByte(' ') || in.takeByte('T')) {
        if (!in.takeNumber(1, reading.hour) || !in.takeByte(':') || !in.takeNumber(1, reading.minute)
            || !in.takeByte(':') || !in.takeNumber(1, reading.second)) {
            return false;
        }
        if (in.takeByte('.') && !takeFraction(in, reading.fraction)) {
            return false;
        }
        if (in.atEnd()) {
            return true;
        }
    }
    reading.offsetMinutes = takeOffsetDesignator(in);
    return reading.offsetMinutes.has_value();
}

void checkDateTimeOffsetStyles(DateTimeStyles styles)
{
    if (static_cast<std::int32_t>(styles) & ~kAcceptedStyles) {
        throw ArgumentException(
            "An undefined or unsupported DateTimeStyles value is being used for DateTimeOffset.", "styles");
    }
    if (HasAnyFlag(styles, DateTimeStyles::AssumeLocal) && HasAnyFlag(styles, DateTimeStyles::AssumeUniversal)) {
        throw ArgumentException(
            "The DateTimeStyles values AssumeLocal and AssumeUniversal cannot be used together.", "styles");
    }
}

TimeSpan offsetWithoutToken(const DateTime& clockTime, DateTimeStyles styles, const ILocalTimeZone* zone)
{
    if (HasAnyFlag(styles, DateTimeStyles::AssumeUniversal)) {
        return TimeSpan::Zero;
    }
    if (zone == nullptr) {
        throw ArgumentNullException(std::string("zone"),
            std::string("A local time zone is required because the format carries no offset token, so the offset "
                        "defaults to local. Pass System::TimeZone::CurrentTimeZone(), use a format with `zzz` or "
                        "`K`, or use DateTimeStyles::AssumeUniversal."));
    }
    return zone->GetUtcOffset(clockTime);
}

bool isUsableOffset(const DateTime& clockTime, const TimeSpan& offset)
{
    const long long ticks = offset.getTicksProperty();
    const std::uint64_t utcTicks
        = static_cast<std::uint64_t>(clockTime.getTicksProperty()) - static_cast<std::uint64_t>(ticks);
    return ticks % TimeSpan::TicksPerMinute == 0 && ticks >= -kMaxOffsetTicks && ticks <= kMaxOffsetTicks
        && utcTicks <= static_cast<std::uint64_t>(DateTime::MaxTicks);
}

}  // namespace

bool DateTimeOffset::TryParse(const std::string& text, DateTimeOffset& result)
{
    LenientReading reading;
    if (takeLenient(trimmedWhite(text), reading)) {
        try {
            const DateTime clockTime = DateTime(reading.year, reading.month, reading.day, reading.hour,
                reading.minute, reading.second)
                                           .AddTicks(reading.fraction);
            // Without an offset in the text, the system zone's offset at that clock time.
            result = reading.offsetMinutes
                ? DateTimeOffset(clockTime, TimeSpan::FromMinutes(*reading.offsetMinutes))
                : DateTimeOffset(clockTime);
            return true;
        } catch (const Exception&) {
        }
    }
    result = MinValue;
    return false;
}

DateTimeOffset DateTimeOffset::Parse(const std::string& text)
{
    DateTimeOffset result;
    if (!TryParse(text, result)) {
        throw FormatException(std::string(kNotRecognized) + ".");
    }
    return result;
}

bool DateTimeOffset::TryParseExact(const std::string& text, const std::string& format,
    const IFormatProvider* provider, DateTimeStyles styles, DateTimeOffset& result, const ILocalTimeZone* zone)
{
    checkDateTimeOffsetStyles(styles);
    result = DateTimeOffset();
    const detail::ExactParseOptions options = detail::ExactOptionsOf(DateTimeFormatInfo::GetInstance(provider), styles);
    const std::string pattern = detail::ExactPatternOf(format);
    detail::ExactDateTimeFields fields;
    DateTime clockTime;
    if (pattern.empty() || !detail::MatchExactFormat(text, pattern, detail::ExactTokenSet::AllTokens, fields, options)
        || !detail::ClockReadingOf(fields, clockTime)) {
        return false;
    }
    TimeSpan offset;
    if (fields.hasOffset) {
        if (fields.offsetMinutes < -detail::kMaxOffsetMinutes || fields.offsetMinutes > detail::kMaxOffsetMinutes) {
            return false;
        }
        offset = TimeSpan::FromMinutes(fields.offsetMinutes);
    } else {
        offset = offsetWithoutToken(clockTime, styles, zone);
    }
    if (!isUsableOffset(clockTime, offset)) {
        return false;
    }
    if (HasAnyFlag(styles, DateTimeStyles::AdjustToUniversal)) {
        clockTime = DateTime(clockTime.getTicksProperty() - offset.getTicksProperty());
        offset = TimeSpan::Zero;
    }
    result = DateTimeOffset(clockTime, offset);
    return true;
}

bool DateTimeOffset::TryParseExact(const std::string& text, const std::string& format, DateTimeOffset& result)
{
    return TryParseExact(text, format, nullptr, DateTimeStyles::None, result, nullptr);
}

bool DateTimeOffset::TryParseExact(const std::string& text, const std::vector<std::string>& formats,
    const IFormatProvider* provider, DateTimeStyles styles, DateTimeOffset& result, const ILocalTimeZone* zone)
{
    checkDateTimeOffsetStyles(styles);
    result = DateTimeOffset();
    if (formats.empty() || text.empty()) {
        return false;
    }
    for (const std::string& format : formats) {
        if (format.empty()) {
            return false;
        }
        DateTimeOffset value;
        if (TryParseExact(text, format, provider, styles, value, zone)) {
            result = value;
            return true;
        }
    }
    return false;
}

DateTimeOffset DateTimeOffset::ParseExact(const std::string& text, const std::string& format,
    const IFormatProvider* provider, DateTimeStyles styles, const ILocalTimeZone* zone)
{
    DateTimeOffset result;
    if (!TryParseExact(text, format, provider, styles, result, zone)) {
        throwDateTimeOffsetNotRecognized(text);
    }
    return result;
}

DateTimeOffset DateTimeOffset::ParseExact(const std::string& text, const std::vector<std::string>& formats,
    const IFormatProvider* provider, DateTimeStyles styles, const ILocalTimeZone* zone)
{
    checkDateTimeOffsetStyles(styles);
    if (formats.empty()) {
        throw FormatException(kNoFormats);
    }
    if (text.empty()) {
        throwDateTimeOffsetNotRecognized(text);
    }
    for (const std::string& format : formats) {
        if (format.empty()) {
            throw FormatException(kNoFormats);
        }
        DateTimeOffset value;
        if (TryParseExact(text, format, provider, styles, value, zone)) {
            return value;
        }
    }
    throwDateTimeOffsetNotRecognized(text);
}

DateTimeOffset DateTimeOffset::ParseExact(
    const std::string& text, const std::string& format, const IFormatProvider* provider)
{
    return ParseExact(text, format, provider, DateTimeStyles::None, nullptr);
}

DateTimeOffset DateTimeOffset::ParseExact(const std::string& text, const std::string& format)
{
    return ParseExact(text, format, nullptr, DateTimeStyles::None, nullptr);
}

}  // namespace System
