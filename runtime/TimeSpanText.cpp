#include "runtime/TimeSpan.h"

#include "runtime/DateTimeLimits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace System {

namespace {

// The magnitude's components; unsigned so that MinValue splits correctly.
struct Parts {
    bool negative;
    std::uint64_t days;
    std::uint64_t hours;
    std::uint64_t minutes;
    std::uint64_t seconds;
    std::uint64_t fraction;
};

Parts split(long long ticks)
{
    const bool negative = ticks < 0;
    const auto bits = static_cast<std::uint64_t>(ticks);
    std::uint64_t rest = negative ? 0 - bits : bits;
    Parts parts{negative, rest / TimeSpan::TicksPerDay, 0, 0, 0, 0};
    rest %= TimeSpan::TicksPerDay;
    parts.hours = rest / TimeSpan::TicksPerHour;
    rest %= TimeSpan::TicksPerHour;
    parts.minutes = rest / TimeSpan::TicksPerMinute;
    rest %= TimeSpan::TicksPerMinute;
    parts.seconds = rest / TimeSpan::TicksPerSecond;
    parts.fraction = rest % TimeSpan::TicksPerSecond;
    return parts;
}

void appendPlain(std::string& out, std::uint64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendPaddedUnsigned(std::string& out, std::uint64_t value, std::size_t width)
{
    std::string digits;
    appendPlain(digits, value);
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

std::string tickFractionText(std::uint64_t fraction)
{
    std::string digits;
    appendPaddedUnsigned(digits, fraction, detail::kTickFractionDigits);
    return digits;
}

// ":mm:ss", common to the standard forms.
void appendMinutesAndSeconds(std::string& out, const Parts& p)
{
    out += ':';
    appendPaddedUnsigned(out, p.minutes, 2);
    out += ':';
    appendPaddedUnsigned(out, p.seconds, 2);
}

std::string defaultText(const Parts& p)
{
    std::string out = p.negative ? "-" : "";
    if (p.days >= 1) {
        appendPlain(out, p.days);
        out += '.';
        appendPaddedUnsigned(out, p.hours, 2);
    } else {
        appendPlain(out, p.hours);
    }
    appendMinutesAndSeconds(out, p);
    out += '.';
    out += tickFractionText(p.fraction);
    return out;
}

std::string shortGeneralText(const Parts& p)
{
    std::string out = p.negative ? "-" : "";
    if (p.days >= 1) {
        appendPlain(out, p.days);
        out += ':';
    }
    appendPlain(out, p.hours);
    appendMinutesAndSeconds(out, p);
    if (p.fraction != 0) {
        std::string digits = tickFractionText(p.fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        out += '.';
        out += digits;
    }
    return out;
}

std::string longGeneralText(const Parts& p)
{
    std::string out = p.negative ? "-" : "";
    appendPlain(out, p.days);
    out += ':';
    appendPaddedUnsigned(out, p.hours, 2);
    appendMinutesAndSeconds(out, p);
    out += '.';
    out += tickFractionText(p.fraction);
    return out;
}

// One letter repeated `run` times: a single letter is plain, longer runs pad to two digits.
void appendClockField(std::string& out, std::uint64_t value, std::size_t run)
{
    if (run == 1) {
        appendPlain(out, value);
    } else {
        appendPaddedUnsigned(out, value, 2);
    }
}

std::string customText(const Parts& p, const std::string& format)
{
    std::string out = p.negative ? "-" : "";
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '\'') {
            const std::size_t close = format.find('\'', i + 1);
            const std::size_t end = close == std::string::npos ? format.size() : close;
            out.append(format, i + 1, end - i - 1);
            i = close == std::string::npos ? format.size() : close + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        switch (c) {
        case 'd':
            if (run == 1) {
                appendPlain(out, p.days);
            } else {
                appendPaddedUnsigned(out, p.days, run);
            }
            break;
        case 'h':
            appendClockField(out, p.hours, run);
            break;
        case 'm':
            appendClockField(out, p.minutes, run);
            break;
        case 's':
            appendClockField(out, p.seconds, run);
            break;
        case 'f':
            out += tickFractionText(p.fraction).substr(0, std::min<std::size_t>(run, detail::kTickFractionDigits));
            break;
        default:
            out.append(format, i, run);
            break;
        }
        i += run;
    }
    return out;
}

}  // namespace

std::string TimeSpan::ToString() const
{
    return defaultText(split(ticks_));
}

std::string TimeSpan::ToString(const std::string& format) const
{
    const Parts parts = split(ticks_);
    if (format == "g") {
        return shortGeneralText(parts);
    }
    if (format == "G") {
        return longGeneralText(parts);
    }
    return customText(parts, format);
}

}  // namespace System
