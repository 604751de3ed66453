#include "runtime/MatchExactFormat.h"

#include "runtime/ExactInputCursor.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace System::detail {

namespace {

constexpr int maximumOffsetHours = 14;
constexpr int maximumOffsetMinutes = 59;
constexpr std::int32_t ticksPerSecondDigits = 7;

std::string trimmedText(const std::string& text, const ExactParseOptions& options)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    if (options.trimLeadingWhite) {
        while (begin < end && ExactInputCursor::isWhite(text[begin])) {
            ++begin;
        }
    }
    if (options.trimTrailingWhite) {
        while (end > begin && ExactInputCursor::isWhite(text[end - 1])) {
            --end;
        }
    }
    return text.substr(begin, end - begin);
}

std::int32_t int32TenPower(int exponent)
{
    std::int32_t value = 1;
    for (int i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

std::int32_t yearOfDigits(std::int32_t value, int digits)
{
    if (digits > 2) {
        return value;
    }
    return value <= 49 ? 2000 + value : 1900 + value;
}

bool isDateSpecifier(char c)
{
    return c == 'y' || c == 'M' || c == 'd';
}

bool isTimeSpecifier(char c)
{
    return c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' || c == 'F' || c == 't';
}

// Walks the format one element at a time, reading the text as it goes.
class FormatMatcher {
public:
    FormatMatcher(ExactInputCursor& cursor, ExactTokenSet tokens, ExactDateTimeFields& fields,
        const ExactParseOptions& options)
        : cursor_(cursor), tokens_(tokens), fields_(fields), options_(options)
    {
    }

    bool matchFormat(std::string_view format)
    {
        std::size_t at = 0;
        while (at < format.size()) {
            if (options_.skipInnerWhite) {
                cursor_.skipWhite();
            }
            const char c = format[at];
            if (c == '\'' || c == '"') {
                const std::size_t close = format.find(c, at + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                const std::string_view literal = format.substr(at + 1, close - at - 1);
                if (!literal.empty() && !cursor_.takeWord(literal)) {
                    return false;
                }
                at = close + 1;
            } else if (c == '%') {
                if (at + 1 >= format.size() || format[at + 1] == '%') {
                    return false;
                }
                ++at;
            } else if (c == '\\') {
                if (at + 1 >= format.size() || !cursor_.takeByte(format[at + 1])) {
                    return false;
                }
                at += 2;
            } else {
                int count = 1;
                while (at + static_cast<std::size_t>(count) < format.size() && format[at + count] == c) {
                    ++count;
                }
                if (!matchRun(c, count)) {
                    return false;
                }
                at += static_cast<std::size_t>(count);
            }
        }
        return cursor_.atEnd();
    }

private:
    bool matchRun(char c, int count)
    {
        if ((isDateSpecifier(c) && tokens_ == ExactTokenSet::TimeTokens)
            || (isTimeSpecifier(c) && tokens_ == ExactTokenSet::DateTokens)) {
            return false;
        }
        switch (c) {
        case 'y':
            return matchYear(count);
        case 'M':
            return matchMonth(count);
        case 'd':
            return matchDay(count);
        case 'H':
        case 'h':
            return matchHour(c, count);
        case 'm':
            return matchTwoDigitField(count, fields_.minute);
        case 's':
            return matchTwoDigitField(count, fields_.second);
        case 'f':
        case 'F':
            return matchFraction(c == 'f', count);
        case 't':
            return matchMeridiem(count);
        case 'z':
            return matchNumericOffset(count);
        case 'K':
            return matchIsoOffset(count);
        case 'g':
            return false;
        default:
            return matchLiteral(c, count);
        }
    }

    bool matchYear(int count)
    {
        if (count > 4 || fields_.year != -1) {
            return false;
        }
        std::int32_t value = 0;
        if (!cursor_.takeNumber(count, value)) {
            return false;
        }
        fields_.year = yearOfDigits(value, count);
        return true;
    }

    bool matchMonth(int count)
    {
        if (count > 4 || fields_.month != -1) {
            return false;
        }
        if (count <= 2) {
            return cursor_.takeNumber(count, fields_.month);
        }
        const int index = takeLongestName(count == 3 ? options_.shortMonthNames : options_.longMonthNames);
        if (index < 0) {
            return false;
        }
        fields_.month = index + 1;
        return true;
    }

    bool matchDay(int count)
    {
        if (count > 4) {
            return false;
        }
        if (count <= 2) {
            return fields_.day == -1 && cursor_.takeNumber(count, fields_.day);
        }
        if (fields_.dayOfWeek != -1) {
            return false;
        }
        const int index = takeLongestName(count == 3 ? options_.shortDayNames : options_.longDayNames);
        if (index < 0) {
            return false;
        }
        fields_.dayOfWeek = index;
        return true;
    }

    bool matchHour(char letter, int count)
    {
        if (!matchTwoDigitField(count, fields_.hour)) {
            return false;
        }
        fields_.twelveHour = letter == 'h';
        return true;
    }

    bool matchTwoDigitField(int count, std::int32_t& field)
    {
        return count <= 2 && field == -1 && cursor_.takeNumber(count, field);
    }

    bool matchFraction(bool allDigitsRequired, int count)
    {
        if (count > ticksPerSecondDigits || fields_.fractionTicks != 0) {
            return false;
        }
        std::int32_t value = 0;
        const std::int32_t start = cursor_.pos;
        const int digits = cursor_.takeDigits(count, value);
        if (allDigitsRequired && digits < count) {
            cursor_.pos = start;
            return false;
        }
        fields_.fractionTicks = value * int32TenPower(ticksPerSecondDigits - digits);
        return true;
    }

    bool matchMeridiem(int count)
    {
        if (count > 2 || fields_.meridiem != -1) {
            return false;
        }
        const std::string_view am = count == 1 ? "A" : "AM";
        const std::string_view pm = count == 1 ? "P" : "PM";
        if (cursor_.takeWord(am)) {
            fields_.meridiem = 0;
        } else if (cursor_.takeWord(pm)) {
            fields_.meridiem = 1;
        } else {
            return false;
        }
        return true;
    }

    bool offsetAllowed() const { return options_.acceptOffset && !fields_.hasOffset && !fields_.isUtc; }

    bool matchNumericOffset(int count)
    {
        if (count > 3 || !offsetAllowed()) {
            return false;
        }
        int sign = 0;
        if (!takeSign(sign)) {
            return false;
        }
        std::int32_t hours = 0;
        std::int32_t minutes = 0;
        if (!cursor_.takeNumber(count == 1 ? 1 : 2, hours)) {
            return false;
        }
        if (count == 3 && !(cursor_.takeByte(':') && cursor_.takeNumber(2, minutes))) {
            return false;
        }
        return recordOffset(sign, hours, minutes);
    }

    bool matchIsoOffset(int count)
    {
        if (count != 1 || !offsetAllowed()) {
            return false;
        }
        if (cursor_.takeByte('Z')) {
            fields_.hasOffset = true;
            fields_.isUtc = true;
            return true;
        }
        int sign = 0;
        if (!takeSign(sign)) {
            return true;
        }
        std::int32_t hours = 0;
        std::int32_t minutes = 0;
        return cursor_.takeNumber(2, hours) && cursor_.takeByte(':') && cursor_.takeNumber(2, minutes)
            && recordOffset(sign, hours, minutes);
    }

    bool takeSign(int& sign)
    {
        if (cursor_.takeByte('+')) {
            sign = 1;
        } else if (cursor_.takeByte('-')) {
            sign = -1;
        } else {
            return false;
        }
        return true;
    }

    bool recordOffset(int sign, std::int32_t hours, std::int32_t minutes)
    {
        if (hours > maximumOffsetHours || minutes > maximumOffsetMinutes) {
            return false;
        }
        fields_.hasOffset = true;
        fields_.offsetMinutes = sign * (hours * 60 + minutes);
        return true;
    }

    // With inner white space skipped, a white-space literal has nothing left
    // to match: it stands for the white space already passed over.
    bool matchLiteral(char c, int count)
    {
        if (options_.skipInnerWhite && ExactInputCursor::isWhite(c)) {
            return true;
        }
        for (int i = 0; i < count; ++i) {
            if (!cursor_.takeByte(c)) {
                return false;
            }
        }
        return true;
    }

    // Of two matching names of one length the first wins; empty names never match.
    template <std::size_t N>
    int takeLongestName(const std::array<std::string, N>& names)
    {
        int best = -1;
        for (std::size_t i = 0; i < N; ++i) {
            const std::string& name = names[i];
            if (!name.empty() && (best < 0 || name.size() > names[static_cast<std::size_t>(best)].size())
                && cursor_.startsWith(name)) {
                best = static_cast<int>(i);
            }
        }
        if (best >= 0) {
            cursor_.takeWord(names[static_cast<std::size_t>(best)]);
        }
        return best;
    }

    ExactInputCursor& cursor_;
    ExactTokenSet tokens_;
    ExactDateTimeFields& fields_;
    const ExactParseOptions& options_;
};

}  // namespace

bool MatchExactFormat(const std::string& text, const std::string& format, ExactTokenSet tokens,
    ExactDateTimeFields& result, const ExactParseOptions& options)
{
    if (format.empty()) {
        return false;
    }
    const std::string input = trimmedText(text, options);
    ExactInputCursor cursor(input);
    return FormatMatcher(cursor, tokens, result, options).matchFormat(format);
}

}  // namespace System::detail
