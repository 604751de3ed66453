#include "runtime/TimeSpan.h"

#include "runtime/ArgumentException.h"
#include "runtime/AsciiText.h"
#include "runtime/FormatException.h"
#include "runtime/OverflowException.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

namespace System {

using Globalization::TimeSpanStyles;

namespace {

enum ParseCode { kSuccess = 0, kFormatError = 1, kOverflowError = 2 };

constexpr long long kMaxDays = 10675199;
constexpr std::uint64_t kMaxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
constexpr std::uint64_t kMinMagnitude = kMaxMagnitude + 1;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmedTimeSpanText(std::string_view text)
{
    while (!text.empty() && detail::IsAsciiWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && detail::IsAsciiWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool hasRunOfDigits(std::string_view text, std::size_t length)
{
    std::size_t run = 0;
    for (const char c : text) {
        run = isDigit(c) ? run + 1 : 0;
        if (run >= length) {
            return true;
        }
    }
    return false;
}

std::string timeSpanNotRecognized(const std::string& text)
{
    return "String was not recognized as a valid TimeSpan: " + text;
}

struct TimeSpanFields {
    long long days = 0;
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
    std::uint64_t fraction = 0;
};

std::uint64_t totalTicks(const TimeSpanFields& f)
{
    return static_cast<std::uint64_t>(f.days) * TimeSpan::TicksPerDay
        + static_cast<std::uint64_t>(f.hours) * TimeSpan::TicksPerHour
        + static_cast<std::uint64_t>(f.minutes) * TimeSpan::TicksPerMinute
        + static_cast<std::uint64_t>(f.seconds) * TimeSpan::TicksPerSecond + f.fraction;
}

// Digits times 10^(7 - count): the fraction of a second in ticks.
std::uint64_t scaleFraction(std::uint64_t digits, int count)
{
    for (int i = count; i < 7; ++i) {
        digits *= 10;
    }
    return digits;
}

// The numbers by the C library's formatted input, so each may carry white space and a sign.
bool scanNumbers(std::string_view body, TimeSpanFields& f)
{
    const std::size_t separator = body.find_first_of(".:");
    const std::string text(body);
    if (separator != std::string_view::npos && body[separator] == '.') {
        return std::sscanf(text.c_str(), "%lld.%lld:%lld:%lld", &f.days, &f.hours, &f.minutes, &f.seconds) == 4;
    }
    return std::sscanf(text.c_str(), "%lld:%lld:%lld", &f.hours, &f.minutes, &f.seconds) == 3;
}

// After the second ':' only plain second digits may follow, then optionally '.' and up to seven digits.
bool readTail(std::string_view body, TimeSpanFields& f)
{
    const std::size_t first = body.find(':');
    const std::size_t second = first == std::string_view::npos ? first : body.find(':', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    std::size_t i = second + 1;
    if (i >= body.size() || !isDigit(body[i])) {
        return false;
    }
    while (i < body.size() && isDigit(body[i])) {
        ++i;
    }
    if (i == body.size()) {
        return true;
    }
    if (body[i] != '.') {
        return false;
    }
    std::uint64_t digits = 0;
    int count = 0;
    for (++i; i < body.size(); ++i) {
        if (!isDigit(body[i]) || count == 7) {
            return false;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(body[i] - '0');
        ++count;
    }
    f.fraction = scaleFraction(digits, count);
    return true;
}

int checkRanges(const TimeSpanFields& f)
{
    if (f.hours < 0 || f.hours > 23 || f.minutes < 0 || f.minutes > 59 || f.seconds < 0 || f.seconds > 59
        || f.days < 0) {
        return kFormatError;
    }
    return f.days > kMaxDays ? kOverflowError : kSuccess;
}

// Reads the custom exact format against the text; false on any mismatch.
class ExactMatcher {
public:
    ExactMatcher(std::string_view text, std::string_view format) : text_(text), format_(format) {}

    bool match(TimeSpanFields& fields)
    {
        while (f_ < format_.size()) {
            if (!matchElement(fields)) {
                return false;
            }
        }
        return t_ == text_.size();
    }

private:
    bool matchElement(TimeSpanFields& fields)
    {
        const char c = format_[f_];
        switch (c) {
        case 'h':
            return readClockField(c, seenHours_, fields.hours);
        case 'm':
            return readClockField(c, seenMinutes_, fields.minutes);
        case 's':
            return readClockField(c, seenSeconds_, fields.seconds);
        case 'd':
            return readDays(fields.days);
        case 'f':
        case 'F':
            return readFraction(c, fields.fraction);
        case '\'':
        case '"':
            return readQuoted(c);
        case '\\':
            return readEscaped();
        case '%':
            ++f_;
            return f_ < format_.size() && format_[f_] != '%';
        default:
            return false;
        }
    }

    std::size_t takeRun(char c)
    {
        std::size_t run = 0;
        while (f_ < format_.size() && format_[f_] == c) {
            ++run;
            ++f_;
        }
        return run;
    }

    // Up to `most` digits; stops early at a non-digit or the end of the text.
    int readDigits(std::size_t most, std::uint64_t& value)
    {
        int count = 0;
        value = 0;
        while (static_cast<std::size_t>(count) < most && t_ < text_.size() && isDigit(text_[t_])) {
            value = value * 10 + static_cast<std::uint64_t>(text_[t_] - '0');
            ++t_;
            ++count;
        }
        return count;
    }

    bool readClockField(char letter, bool& seen, long long& field)
    {
        const std::size_t run = takeRun(letter);
        if (run > 2 || seen) {
            return false;
        }
        seen = true;
        std::uint64_t value = 0;
        if (readDigits(run, value) != static_cast<int>(run)) {
            return false;
        }
        field = static_cast<long long>(value);
        return true;
    }

    bool readDays(long long& days)
    {
        const std::size_t run = takeRun('d');
        if (run > 8 || seenDays_) {
            return false;
        }
        seenDays_ = true;
        std::uint64_t value = 0;
        const int count = readDigits(run == 1 ? 8 : run, value);
        if (count == 0 || (run > 1 && count != static_cast<int>(run))) {
            return false;
        }
        days = static_cast<long long>(value);
        return true;
    }

    bool readFraction(char letter, std::uint64_t& fraction)
    {
        const std::size_t run = takeRun(letter);
        if (run > 7 || seenFraction_) {
            return false;
        }
        seenFraction_ = true;
        std::uint64_t digits = 0;
        const int count = readDigits(run, digits);
        if (letter == 'f' && count != static_cast<int>(run)) {
            return false;
        }
        fraction = scaleFraction(digits, count);
        return true;
    }

    bool readQuoted(char quote)
    {
        const std::size_t close = format_.find(quote, f_ + 1);
        if (close == std::string_view::npos) {
            return false;
        }
        for (std::size_t i = f_ + 1; i < close; ++i) {
            if (!matchLiteral(format_[i])) {
                return false;
            }
        }
        f_ = close + 1;
        return true;
    }

    bool readEscaped()
    {
        if (f_ + 1 >= format_.size()) {
            return false;
        }
        const char literal = format_[f_ + 1];
        f_ += 2;
        return matchLiteral(literal);
    }

    bool matchLiteral(char c)
    {
        if (t_ >= text_.size() || text_[t_] != c) {
            return false;
        }
        ++t_;
        return true;
    }

    std::string_view text_;
    std::string_view format_;
    std::size_t t_ = 0;
    std::size_t f_ = 0;
    bool seenDays_ = false;
    bool seenHours_ = false;
    bool seenMinutes_ = false;
    bool seenSeconds_ = false;
    bool seenFraction_ = false;
};

bool isStandardFormat(const std::string& format)
{
    return format == "c" || format == "t" || format == "T";
}

void checkTimeSpanStyles(TimeSpanStyles styles)
{
    if (styles != TimeSpanStyles::None && styles != TimeSpanStyles::Negative) {
        throw ArgumentException("An undefined TimeSpanStyles value is being used.", "styles");
    }
}

}  // namespace

int parseTimeSpanCore(const std::string& text, TimeSpan& result)
{
    if (text.empty()) {
        return kFormatError;
    }
    const std::string_view trimmedText = trimmedTimeSpanText(text);
    if (trimmedText.empty()) {
        return kFormatError;
    }
    if (hasRunOfDigits(trimmedText, 19)) {
        return kOverflowError;
    }
    const bool negative = trimmedText.front() == '-';
    const std::string_view body = negative ? trimmedText.substr(1) : trimmedText;

    TimeSpanFields fields;
    if (!scanNumbers(body, fields)) {
        return kFormatError;
    }
    if (const int code = checkRanges(fields); code != kSuccess) {
        return code;
    }
    if (!readTail(body, fields)) {
        return kFormatError;
    }
    const std::uint64_t total = totalTicks(fields);
    if (total > (negative ? kMinMagnitude : kMaxMagnitude)) {
        return kOverflowError;
    }
    result = TimeSpan(static_cast<long long>(negative ? 0 - total : total));
    return kSuccess;
}

TimeSpan TimeSpan::Parse(const std::string& text)
{
    TimeSpan result;
    switch (parseTimeSpanCore(text, result)) {
    case kOverflowError:
        throw OverflowException("The TimeSpan string '" + text
            + "' could not be parsed because at least one of the numeric components is out of range or contains "
              "too many digits.");
    case kFormatError:
        throw FormatException(timeSpanNotRecognized(text));
    default:
        return result;
    }
}

bool TimeSpan::TryParse(const std::string& text, TimeSpan& result)
{
    return parseTimeSpanCore(text, result) == kSuccess;
}

bool TimeSpan::TryParseExact(const std::string& text, const std::string& format, const IFormatProvider* /*provider*/,
    TimeSpanStyles styles, TimeSpan& result)
{
    checkTimeSpanStyles(styles);
    result = TimeSpan();
    if (format.empty()) {
        return false;
    }
    if (format.size() == 1) {
        return isStandardFormat(format) && parseTimeSpanCore(text, result) == kSuccess;
    }
    TimeSpanFields fields;
    if (!ExactMatcher(text, format).match(fields)) {
        return false;
    }
    if (fields.days > kMaxDays || fields.hours > 23 || fields.minutes > 59 || fields.seconds > 59) {
        return false;
    }
    const bool negative = styles == TimeSpanStyles::Negative;
    const std::uint64_t total = totalTicks(fields);
    if (total > (negative ? kMinMagnitude : kMaxMagnitude)) {
        return false;
    }
    result = TimeSpan(static_cast<long long>(negative ? 0 - total : total));
    return true;
}

bool TimeSpan::TryParseExact(const std::string& text, const std::string& format, TimeSpan& result)
{
    return TryParseExact(text, format, nullptr, TimeSpanStyles::None, result);
}

bool TimeSpan::TryParseExact(const std::string& text, const std::vector<std::string>& formats,
    const IFormatProvider* provider, TimeSpanStyles styles, TimeSpan& result)
{
    result = TimeSpan();
    if (formats.empty() || text.empty()) {
        return false;
    }
    for (const std::string& format : formats) {
        if (format.empty()) {
            return false;
        }
        TimeSpan attempt;
        if (TryParseExact(text, format, provider, styles, attempt)) {
            result = attempt;
            return true;
        }
    }
    return false;
}

TimeSpan TimeSpan::ParseExact(
    const std::string& text, const std::string& format, const IFormatProvider* provider, TimeSpanStyles styles)
{
    TimeSpan result;
    if (!TryParseExact(text, format, provider, styles, result)) {
        throw FormatException(timeSpanNotRecognized(text));
    }
    return result;
}

TimeSpan TimeSpan::ParseExact(const std::string& text, const std::vector<std::string>& formats,
    const IFormatProvider* provider, TimeSpanStyles styles)
{
    constexpr const char* noFormats = "No format specifiers were provided.";
    if (formats.empty()) {
        throw FormatException(noFormats);
    }
    if (text.empty()) {
        throw FormatException(timeSpanNotRecognized(text));
    }
    for (const std::string& format : formats) {
        if (format.empty()) {
            throw FormatException(noFormats);
        }
        TimeSpan result;
        if (TryParseExact(text, format, provider, styles, result)) {
            return result;
        }
    }
    throw FormatException(timeSpanNotRecognized(text));
}

}  // namespace System
