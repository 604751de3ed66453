#include "runtime/String.h"

#include "runtime/CompositeFormat.h"
#include "runtime/Double.h"
#include "runtime/FloatingPointText.h"
#include "runtime/FormatSpecifier.h"
#include "runtime/Int32.h"
#include "runtime/OutOfMemoryException.h"
#include "runtime/Single.h"
#include "runtime/TimeSpan.h"

#include <cmath>
#include <cstdint>
#include <new>

namespace System {

namespace {

enum class ArgKind : std::int32_t {
    Int = 0,
    LongLong = 1,
    Float = 2,
    Double = 3,
    String = 4,
    TimeSpan = 5,
};

// One argument of a Format call; only the slot of `kind` is meaningful, and the string and the
// duration are the caller's, which outlive the call.
struct FormatArg {
    ArgKind kind = ArgKind::Int;
    int intValue = 0;
    long long longLongValue = 0;
    float floatValue = 0.0f;
    double doubleValue = 0.0;
    const std::string* stringValue = nullptr;
    const TimeSpan* timeSpanValue = nullptr;
};

FormatArg intArg(int value)
{
    FormatArg arg;
    arg.kind = ArgKind::Int;
    arg.intValue = value;
    return arg;
}

FormatArg longLongArg(long long value)
{
    FormatArg arg;
    arg.kind = ArgKind::LongLong;
    arg.longLongValue = value;
    return arg;
}

FormatArg floatArg(float value)
{
    FormatArg arg;
    arg.kind = ArgKind::Float;
    arg.floatValue = value;
    return arg;
}

FormatArg doubleArg(double value)
{
    FormatArg arg;
    arg.kind = ArgKind::Double;
    arg.doubleValue = value;
    return arg;
}

FormatArg stringArg(const std::string& value)
{
    FormatArg arg;
    arg.kind = ArgKind::String;
    arg.stringValue = &value;
    return arg;
}

FormatArg timeSpanArg(const TimeSpan& value)
{
    FormatArg arg;
    arg.kind = ArgKind::TimeSpan;
    arg.timeSpanValue = &value;
    return arg;
}

// How the C library's stream output spells the values without digits.
constexpr detail::NonFiniteSpelling streamSpelling{"nan", "-nan", "inf", "-inf"};
constexpr detail::NonFiniteSpelling upperCaseStreamSpelling{"NAN", "-NAN", "INF", "-INF"};

// The number after an item format's first byte ("X4", "D-5", "F+2x").
struct SpecNumber {
    bool present = false;
    long long value = 0;
};

SpecNumber parseSpecNumber(std::string_view format)
{
    SpecNumber number;
    if (format.size() < 2) {
        return number;
    }
    std::size_t pos = 1;
    const bool negative = format[pos] == '-';
    if (format[pos] == '+' || format[pos] == '-') {
        ++pos;
    }
    if (pos >= format.size() || !detail::isAsciiDigit(format[pos])) {
        return number;
    }
    for (; pos < format.size() && detail::isAsciiDigit(format[pos]); ++pos) {
        if (number.value > 99999999) {
            detail::throwInvalidFormatSpecifier();
        }
        number.value = number.value * 10 + (format[pos] - '0');
    }
    number.present = true;
    number.value = negative ? -number.value : number.value;
    return number;
}

bool isCustomFormat(std::string_view format)
{
    return !detail::isAsciiLetter(format[0]) && format.find_first_of("0#") != std::string_view::npos;
}

template <typename Conversion>
std::string orOutOfMemory(Conversion&& convert)
{
    try {
        return convert();
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryException();
    }
}

std::string fmtInt(int value, std::string_view format)
{
    if (format.empty()) {
        return std::to_string(value);
    }
    if (isCustomFormat(format)) {
        return Int32::ToString(value, std::string(format));
    }
    const SpecNumber number = parseSpecNumber(format);
    const long long digits = number.value < 0 ? -number.value : number.value;
    switch (format[0]) {
    case 'X':
    case 'x':
    case 'D':
    case 'd':
        return orOutOfMemory([&] { return Int32::ToString(value, std::string(1, format[0]) + std::to_string(digits)); });
    default:
        return std::to_string(value);
    }
}

std::string fmtDouble(double value, std::string_view format)
{
    if (format.empty()) {
        return detail::shortestRoundTripText(value, streamSpelling);
    }
    if (isCustomFormat(format)) {
        return Double::ToString(value, std::string(format));
    }
    const SpecNumber number = parseSpecNumber(format);
    const long long precision = number.present ? number.value : 2;
    const char specifier = format[0];
    if (!std::isfinite(value)) {
        return detail::shortestRoundTripText(value, specifier == 'E' ? upperCaseStreamSpelling : streamSpelling);
    }
    const auto orDefault = [precision](unsigned long long fallback, long long smallest) {
        return precision < smallest ? fallback : static_cast<unsigned long long>(precision);
    };
    return orOutOfMemory([&] {
        switch (specifier) {
        case 'E':
        case 'e':
            return detail::exponentText(value, orDefault(6, 0), specifier);
        case 'F':
        case 'f':
            return detail::fixedPointText(value, orDefault(6, 0));
        case 'G':
        case 'g':
            return detail::generalText(value, orDefault(6, 1));
        default:
            return detail::generalText(value, 6);
        }
    });
}

std::string fmtFloat(float value, std::string_view format)
{
    if (format.empty()) {
        return Single::ToString(value);
    }
    parseSpecNumber(format);
    return Single::ToString(value, std::string(format));
}

std::string formatArg(const FormatArg& arg, std::string_view format)
{
    switch (arg.kind) {
    case ArgKind::Int:
        return fmtInt(arg.intValue, format);
    case ArgKind::LongLong:
        return std::to_string(arg.longLongValue);
    case ArgKind::Float:
        return fmtFloat(arg.floatValue, format);
    case ArgKind::Double:
        return fmtDouble(arg.doubleValue, format);
    case ArgKind::String:
        return *arg.stringValue;
    case ArgKind::TimeSpan:
        return format.empty() ? arg.timeSpanValue->ToString() : arg.timeSpanValue->ToString(std::string(format));
    }
    return std::string();
}

std::string formatCore(const std::string& format, const FormatArg* args, unsigned long long count)
{
    return detail::runCompositeFormat(format, count,
        [args](unsigned long long index, std::string_view itemFormat) { return formatArg(args[index], itemFormat); });
}

template <typename... Args>
std::string formatArgs(const std::string& format, const Args&... args)
{
    const FormatArg array[] = {args...};
    return formatCore(format, array, sizeof...(Args));
}

}  // namespace

std::string String::Format(const std::string& format, int arg0)
{
    return formatArgs(format, intArg(arg0));
}

std::string String::Format(const std::string& format, long long arg0)
{
    const std::string text = std::to_string(arg0);
    return formatArgs(format, stringArg(text));
}

std::string String::Format(const std::string& format, float arg0)
{
    return formatArgs(format, floatArg(arg0));
}

std::string String::Format(const std::string& format, double arg0)
{
    return formatArgs(format, doubleArg(arg0));
}

std::string String::Format(const std::string& format, bool arg0)
{
    const std::string text = arg0 ? "True" : "False";
    return formatArgs(format, stringArg(text));
}

std::string String::Format(const std::string& format, char arg0)
{
    const std::string text(1, arg0);
    return formatArgs(format, stringArg(text));
}

std::string String::Format(const std::string& format, const std::string& arg0)
{
    return formatArgs(format, stringArg(arg0));
}

std::string String::Format(const std::string& format, const char* arg0)
{
    return Format(format, std::string(arg0 != nullptr ? arg0 : ""));
}

std::string String::Format(const std::string& format, const TimeSpan& arg0)
{
    return formatArgs(format, timeSpanArg(arg0));
}

std::string String::Format(const std::string& format, int arg0, int arg1)
{
    return formatArgs(format, intArg(arg0), intArg(arg1));
}

std::string String::Format(const std::string& format, int arg0, long long arg1)
{
    return formatArgs(format, intArg(arg0), longLongArg(arg1));
}

std::string String::Format(const std::string& format, long long arg0, int arg1)
{
    return formatArgs(format, longLongArg(arg0), intArg(arg1));
}

std::string String::Format(const std::string& format, long long arg0, long long arg1)
{
    return formatArgs(format, longLongArg(arg0), longLongArg(arg1));
}

std::string String::Format(const std::string& format, int arg0, float arg1)
{
    return formatArgs(format, intArg(arg0), floatArg(arg1));
}

std::string String::Format(const std::string& format, float arg0, float arg1)
{
    return formatArgs(format, floatArg(arg0), floatArg(arg1));
}

std::string String::Format(const std::string& format, int arg0, double arg1)
{
    return formatArgs(format, intArg(arg0), doubleArg(arg1));
}

std::string String::Format(const std::string& format, double arg0, int arg1)
{
    return formatArgs(format, doubleArg(arg0), intArg(arg1));
}

std::string String::Format(const std::string& format, double arg0, double arg1)
{
    return formatArgs(format, doubleArg(arg0), doubleArg(arg1));
}

std::string String::Format(const std::string& format, int arg0, const std::string& arg1)
{
    return formatArgs(format, intArg(arg0), stringArg(arg1));
}

std::string String::Format(const std::string& format, const std::string& arg0, int arg1)
{
    return formatArgs(format, stringArg(arg0), intArg(arg1));
}

std::string String::Format(const std::string& format, double arg0, const std::string& arg1)
{
    return formatArgs(format, doubleArg(arg0), stringArg(arg1));
}

std::string String::Format(const std::string& format, const std::string& arg0, double arg1)
{
    return formatArgs(format, stringArg(arg0), doubleArg(arg1));
}

std::string String::Format(const std::string& format, const std::string& arg0, const std::string& arg1)
{
    return formatArgs(format, stringArg(arg0), stringArg(arg1));
}

std::string String::Format(const std::string& format, int arg0, int arg1, int arg2)
{
    return formatArgs(format, intArg(arg0), intArg(arg1), intArg(arg2));
}

std::string String::Format(
    const std::string& format, const std::string& arg0, const std::string& arg1, const std::string& arg2)
{
    return formatArgs(format, stringArg(arg0), stringArg(arg1), stringArg(arg2));
}

std::string String::Format(const std::string& format, const std::string& arg0, const std::string& arg1,
    const std::string& arg2, const std::string& arg3)
{
    return formatArgs(format, stringArg(arg0), stringArg(arg1), stringArg(arg2), stringArg(arg3));
}

std::string String::ToString(int value, int width, char fill)
{
    std::string text = std::to_string(value);
    if (width > static_cast<int>(text.size())) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), fill);
    }
    return text;
}

}  // namespace System
