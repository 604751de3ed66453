#include "runtime/DateTime.h"

#include "runtime/DateTimeFormatInfo.h"
#include "runtime/DateTimeLimits.h"
#include "runtime/FormatException.h"
#include "runtime/FormatSpecifier.h"

#include <cstdint>
#include <string_view>

namespace System {

namespace {

using Globalization::DateTimeFormatInfo;

constexpr std::string_view standardFormats = "dDfFgGmMoOrRstTuyY";
constexpr std::string_view specifierLetters = "dMyhHmsfFtKz";
constexpr int maxFractionLetters = 7;

bool isSpecifier(char c)
{
    return specifierLetters.find(c) != std::string_view::npos;
}

bool isQuote(char c)
{
    return c == '\'' || c == '"';
}

// The fields a pattern can write, split once.
struct DateTimeFieldValues {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int dayOfWeek;
    int fraction;  // ticks within the second
    DateTimeKind kind;
};

void appendPadded(std::string& out, long long value, int width)
{
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

// A designator's first character: one whole UTF-8 sequence, never a cut one.
std::string_view firstCharacter(const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return std::string_view(text).substr(0, length);
}

// Copies the text between the quote at `start` and its partner; returns the
// position after the closing quote.
std::size_t copyQuoted(const std::string& format, std::size_t start, std::string& out)
{
    const std::size_t close = format.find(format[start], start + 1);
    if (close == std::string::npos) {
        detail::throwInvalidFormatSpecifier();
    }
    out.append(format, start + 1, close - start - 1);
    return close + 1;
}

void appendFraction(std::string& out, int fraction, int count, bool trimZeros)
{
    if (count > maxFractionLetters) {
        detail::throwInvalidFormatSpecifier();
    }
    std::string digits;
    appendPadded(digits, fraction, detail::kTickFractionDigits);
    digits.resize(static_cast<std::size_t>(count));
    if (trimZeros) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty() && !out.empty() && out.back() == '.') {
            out.pop_back();
        }
    }
    out += digits;
}

// hh, hh:mm or h by letter count; '-' only from a whole minute behind UTC.
void appendOffset(std::string& out, long long offsetTicks, int count)
{
    out += offsetTicks <= -TimeSpan::TicksPerMinute ? '-' : '+';
    const std::uint64_t magnitude =
        offsetTicks < 0 ? 0 - static_cast<std::uint64_t>(offsetTicks) : static_cast<std::uint64_t>(offsetTicks);
    const auto minutes = static_cast<long long>(magnitude / TimeSpan::TicksPerMinute);
    appendPadded(out, minutes / 60, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        appendPadded(out, minutes % 60, 2);
    }
}

void appendField(std::string& out, char letter, int count, const DateTimeFieldValues& fields, const DateTimeFormatInfo& info,
    const TimeSpan* offset)
{
    const auto at = [](int index) { return static_cast<std::size_t>(index); };
    switch (letter) {
    case 'd':
        if (count <= 2) {
            appendPadded(out, fields.day, count);
        } else {
            out += (count == 3 ? info.getAbbreviatedDayNamesProperty() : info.getDayNamesProperty())[at(fields.dayOfWeek)];
        }
        break;
    case 'M':
        if (count <= 2) {
            appendPadded(out, fields.month, count);
        } else {
            out += (count == 3 ? info.getAbbreviatedMonthNamesProperty() : info.getMonthNamesProperty())[at(fields.month - 1)];
        }
        break;
    case 'y':
        if (count <= 3) {
            appendPadded(out, fields.year % 100, 2);
        } else {
            appendPadded(out, fields.year, 4);
        }
        break;
    case 'h':
        appendPadded(out, fields.hour % 12 == 0 ? 12 : fields.hour % 12, count == 1 ? 1 : 2);
        break;
    case 'H':
        appendPadded(out, fields.hour, count == 1 ? 1 : 2);
        break;
    case 'm':
        appendPadded(out, fields.minute, count == 1 ? 1 : 2);
        break;
    case 's':
        appendPadded(out, fields.second, count == 1 ? 1 : 2);
        break;
    case 'f':
    case 'F':
        appendFraction(out, fields.fraction, count, letter == 'F');
        break;
    case 't': {
        const std::string& designator = fields.hour < 12 ? info.getAMDesignatorProperty() : info.getPMDesignatorProperty();
        if (count == 1) {
            out += firstCharacter(designator);
        } else {
            out += designator;
        }
        break;
    }
    case 'K':
        if (offset != nullptr) {
            appendOffset(out, offset->getTicksProperty(), 3);
        } else if (fields.kind == DateTimeKind::Utc) {
            out += 'Z';
        }
        break;
    case 'z':
        if (offset == nullptr) {
            throw FormatException("The custom time-zone offset format requires a local time zone and is not "
                                  "supported by DateTime.ToString in Core.Base.");
        }
        appendOffset(out, offset->getTicksProperty(), count);
        break;
    default:
        break;
    }
}

}  // namespace

std::string DateTime::ToString(const std::string& format) const
{
    return ToString(format, nullptr);
}

std::string DateTime::ToString(const std::string& format, const IFormatProvider* provider) const
{
    const DateTimeFormatInfo& info = DateTimeFormatInfo::GetInstance(provider);
    if (format.size() != 1) {
        return formatCustom(format, info, nullptr);
    }
    const char letter = format[0];
    if (letter == 'U') {
        throw FormatException(
            "The universal full-date format requires a local time zone and is not supported by this overload.");
    }
    if (standardFormats.find(letter) == std::string_view::npos) {
        detail::throwInvalidFormatSpecifier();
    }
    return formatCustom(info.GetAllDateTimePatterns(letter).front(), info, nullptr);
}

std::string DateTime::formatCustom(
    const std::string& format, const Globalization::DateTimeFormatInfo& info, const TimeSpan* offset) const
{
    const std::tm split = toTm();
    const DateTimeFieldValues fields{split.tm_year + 1900, split.tm_mon + 1, split.tm_mday, split.tm_hour, split.tm_min,
        split.tm_sec, split.tm_wday, static_cast<int>(getTicksProperty() % TimeSpan::TicksPerSecond),
        getKindProperty()};
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (isQuote(c)) {
            i = copyQuoted(format, i, out);
        } else if (c == '%') {
            if (i + 1 >= format.size() || format[i + 1] == '%') {
                detail::throwInvalidFormatSpecifier();
            }
            const char next = format[i + 1];
            if (isQuote(next)) {
                i = copyQuoted(format, i + 1, out);
                continue;
            }
            if (isSpecifier(next)) {
                appendField(out, next, 1, fields, info, offset);
            } else {
                out += next;
            }
            i += 2;
        } else if (isSpecifier(c)) {
            std::size_t end = i + 1;
            while (c != 'K' && end < format.size() && format[end] == c) {
                ++end;
            }
            appendField(out, c, static_cast<int>(end - i), fields, info, offset);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace System
