#pragma once

#include "runtime/FormatSpecifier.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace System::detail {

// How many digits an item's index and width may have.
enum class CompositeDigitPolicy {
    // A further digit is read only while the value so far is at most 999999: seven digits at most.
    SevenDigits,
};

// FormatException "Input string was not in a correct format. Failure to parse near offset N. <reason>"
[[noreturn]] void throwCompositeFormatInvalid(unsigned long long offset, const char* reason);
// FormatException for an item index that names no argument.
[[noreturn]] void throwCompositeIndexOutOfRange();
// Appends `text` padded with spaces to `width` bytes; OutOfMemoryException when the pad cannot be had.
void appendAligned(std::string& result, const std::string& text, long long width, bool leftAligned);

namespace compositeFormat {

inline constexpr const char* endsPrematurely = "Format item ends prematurely.";
inline constexpr const char* expectedDigit = "Expected an ASCII digit.";
inline constexpr const char* unexpectedClosingBrace = "Unexpected closing brace without a corresponding opening brace.";

// A cursor over one format item that fails as soon as the item runs out of text.
class ItemCursor {
public:
    ItemCursor(std::string_view format, std::size_t position)
        : format_(format), position_(position)
    {
    }

    std::size_t position() const { return position_; }

    char peek() const
    {
        if (position_ >= format_.size()) {
            throwCompositeFormatInvalid(format_.size(), endsPrematurely);
        }
        return format_[position_];
    }

    void advance(std::size_t count = 1) { position_ += count; }

    void skipSpaces()
    {
        while (position_ < format_.size() && format_[position_] == ' ') {
            ++position_;
        }
    }

    long long readNumber(CompositeDigitPolicy)
    {
        if (!isAsciiDigit(peek())) {
            throwCompositeFormatInvalid(position_, expectedDigit);
        }
        long long value = 0;
        do {
            value = value * 10 + (format_[position_] - '0');
            ++position_;
        } while (value <= 999999 && position_ < format_.size() && isAsciiDigit(format_[position_]));
        return value;
    }

private:
    std::string_view format_;
    std::size_t position_;
};

}  // namespace compositeFormat

// Parses a composite format such as "{0,-8:F2} and {{braces}}". `onLiteral(std::string_view)`
// receives each literal run and each escaped brace; `onItem(long long index, long long width,
// bool leftAligned, std::string_view format)` each item, in order. Syntax errors throw
// FormatException with the offset of the offending byte.
template <typename LiteralHandler, typename ItemHandler>
void scanCompositeFormat(
    std::string_view format, CompositeDigitPolicy policy, LiteralHandler&& onLiteral, ItemHandler&& onItem)
{
    using namespace compositeFormat;
    std::size_t position = 0;
    while (true) {
        const std::size_t brace = format.find_first_of("{}", position);
        const std::size_t literalEnd = brace == std::string_view::npos ? format.size() : brace;
        if (literalEnd > position) {
            onLiteral(format.substr(position, literalEnd - position));
        }
        if (brace == std::string_view::npos) {
            return;
        }
        if (brace + 1 == format.size()) {
            throwCompositeFormatInvalid(format.size(), endsPrematurely);
        }
        if (format[brace + 1] == format[brace]) {
            onLiteral(format.substr(brace, 1));
            position = brace + 2;
            continue;
        }
        if (format[brace] == '}') {
            throwCompositeFormatInvalid(brace + 1, unexpectedClosingBrace);
        }

        ItemCursor cursor(format, brace + 1);
        const long long index = cursor.readNumber(policy);
        cursor.skipSpaces();
        long long width = 0;
        bool leftAligned = false;
        if (cursor.peek() == ',') {
            cursor.advance();
            cursor.skipSpaces();
            if (cursor.peek() == '-') {
                leftAligned = true;
                cursor.advance();
            }
            width = cursor.readNumber(policy);
            cursor.skipSpaces();
        }
        std::string_view itemFormat;
        if (cursor.peek() == ':') {
            const std::size_t start = cursor.position() + 1;
            const std::size_t end = format.find_first_of("{}", start);
            if (end == std::string_view::npos) {
                throwCompositeFormatInvalid(format.size(), endsPrematurely);
            }
            if (format[end] == '{') {
                throwCompositeFormatInvalid(end, endsPrematurely);
            }
            itemFormat = format.substr(start, end - start);
            cursor.advance(end - cursor.position());
        } else if (cursor.peek() != '}') {
            throwCompositeFormatInvalid(cursor.position(), endsPrematurely);
        }
        onItem(index, width, leftAligned, itemFormat);
        position = cursor.position() + 1;
    }
}

// Formats each item with `formatItem(unsigned long long index, std::string_view format)` and
// aligns it; an index not below `count` throws FormatException.
template <typename ItemFormatter>
std::string runCompositeFormat(std::string_view format, unsigned long long count, ItemFormatter&& formatItem)
{
    std::string result;
    result.reserve(format.size() + 16 * count);
    scanCompositeFormat(
        format, CompositeDigitPolicy::SevenDigits, [&result](std::string_view literal) { result += literal; },
        [&](long long index, long long width, bool leftAligned, std::string_view itemFormat) {
            if (index < 0 || static_cast<unsigned long long>(index) >= count) {
                throwCompositeIndexOutOfRange();
            }
            appendAligned(result, formatItem(static_cast<unsigned long long>(index), itemFormat), width, leftAligned);
        });
    return result;
}

}  // namespace System::detail
