#include "framework/content/json/JsonParser.h"

#include "framework/content/json/JsonParseException.h"
#include "runtime/AsciiText.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace VRA::Internal::Detail {

namespace {

[[noreturn]] void ThrowJson(const std::string& message)
{
    throw JsonParseException(message);
}

std::string AtOffset(std::uint64_t offset)
{
    return " at offset " + std::to_string(offset) + ".";
}

bool IsJsonWhitespace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsAsciiDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

bool EndsNumberBadly(char c) noexcept
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || IsAsciiDigit(c) || c == '.' || c == '_';
}

// Number conversion must not follow the process locale's decimal point.
locale_t JsonNumberLocale()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return cLocale;
}

}  // namespace

JsonValue JsonParser::ParseDocument()
{
    SkipWhitespace();
    JsonValue root = ParseValue(0);
    SkipWhitespace();
    if (!AtEnd()) {
        ThrowJson("Unexpected trailing content after JSON value" + AtOffset(position));
    }
    return root;
}

JsonValue JsonParser::ParseValue(std::uint64_t depth)
{
    SkipWhitespace();
    const char c = Peek();
    if (c == '"') {
        return ParseStringValue();
    }
    if (c == '-' || IsAsciiDigit(c)) {
        return ParseNumber();
    }
    if (c == '{' || c == '[') {
        if (depth >= kMaxNesting) {
            ThrowJson("JSON nesting exceeds the limit of 128 containers.");
        }
        return c == '{' ? ParseObject(depth + 1) : ParseArray(depth + 1);
    }
    if (c == 't' || c == 'f' || c == 'n') {
        return ParseLiteral();
    }
    ThrowJson(std::string("Unexpected character '") + c + "'" + AtOffset(position));
}

JsonValue JsonParser::ParseLiteral()
{
    struct Literal {
        std::string_view word;
        JsonValue::Kind kind;
        bool value;
    };
    static constexpr Literal kLiterals[] = {
        {"true", JsonValue::Kind::Bool, true},
        {"false", JsonValue::Kind::Bool, false},
        {"null", JsonValue::Kind::Null, false},
    };
    const std::string_view rest = text.substr(position);
    for (const Literal& literal : kLiterals) {
        if (rest.starts_with(literal.word)) {
            position += literal.word.size();
            JsonValue value;
            value.kind = literal.kind;
            value.boolValue = literal.value;
            return value;
        }
    }
    ThrowJson("Invalid JSON literal" + AtOffset(position));
}

JsonValue JsonParser::ParseObject(std::uint64_t depth)
{
    Expect('{');
    JsonValue object;
    object.kind = JsonValue::Kind::Object;
    SkipWhitespace();
    if (!AtEnd() && text[position] == '}') {
        ++position;
        return object;
    }
    for (;;) {
        SkipWhitespace();
        if (AtEnd() || text[position] != '"') {
            ThrowJson("Expected string object key" + AtOffset(position));
        }
        JsonValue::Member member;
        member.key = std::move(ParseStringValue().stringValue);
        SkipWhitespace();
        Expect(':');
        member.value = ParseValue(depth);
        object.members.push_back(std::move(member));
        SkipWhitespace();
        if (AtEnd()) {
            ThrowJson("Unterminated JSON object.");
        }
        const std::uint64_t separatorOffset = position;
        const char separator = text[position++];
        if (separator == '}') {
            return object;
        }
        if (separator != ',') {
            ThrowJson("Expected ',' or '}' in JSON object" + AtOffset(separatorOffset));
        }
    }
}

JsonValue JsonParser::ParseArray(std::uint64_t depth)
{
    Expect('[');
    JsonValue array;
    array.kind = JsonValue::Kind::Array;
    SkipWhitespace();
    if (!AtEnd() && text[position] == ']') {
        ++position;
        return array;
    }
    for (;;) {
        array.items.push_back(ParseValue(depth));
        SkipWhitespace();
        if (AtEnd()) {
            ThrowJson("Unterminated JSON array.");
        }
        const std::uint64_t separatorOffset = position;
        const char separator = text[position++];
        if (separator == ']') {
            return array;
        }
        if (separator != ',') {
            ThrowJson("Expected ',' or ']' in JSON array" + AtOffset(separatorOffset));
        }
    }
}

JsonValue JsonParser::ParseNumber()
{
    const std::uint64_t start = position;
    const auto skipDigits = [this] {
        while (!AtEnd() && IsAsciiDigit(text[position])) {
            ++position;
        }
    };
    if (!AtEnd() && text[position] == '-') {
        ++position;
    }
    if (AtEnd() || !IsAsciiDigit(text[position])) {
        ThrowJson("Invalid JSON number" + AtOffset(start));
    }
    if (text[position] == '0') {
        ++position;
    } else {
        skipDigits();
    }
    if (!AtEnd() && text[position] == '.') {
        ++position;
        if (AtEnd() || !IsAsciiDigit(text[position])) {
            ThrowJson("Invalid JSON number (bad fraction)" + AtOffset(start));
        }
        skipDigits();
    }
    if (!AtEnd() && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        if (!AtEnd() && (text[position] == '+' || text[position] == '-')) {
            ++position;
        }
        if (AtEnd() || !IsAsciiDigit(text[position])) {
            ThrowJson("Invalid JSON number (bad exponent)" + AtOffset(start));
        }
        skipDigits();
    }
    if (!AtEnd() && EndsNumberBadly(text[position])) {
        ThrowJson(std::string("Invalid JSON number: unexpected trailing character '") + text[position] + "'"
            + AtOffset(position));
    }

    const std::string number(text.substr(start, position - start));
    char* end = nullptr;
    errno = 0;
    const double value = strtod_l(number.c_str(), &end, JsonNumberLocale());
    const int conversionError = errno;
    if (end != number.c_str() + number.size()) {
        ThrowJson("Invalid JSON number '" + number + "'" + AtOffset(start));
    }
    if (conversionError == ERANGE && std::fabs(value) > DBL_MAX) {
        ThrowJson("JSON number '" + number + "' at offset " + std::to_string(start)
            + " is outside the range a double can represent.");
    }
    JsonValue result;
    result.kind = JsonValue::Kind::Number;
    result.numberValue = value;
    return result;
}

JsonValue JsonParser::ParseStringValue()
{
    Expect('"');
    JsonValue result;
    result.kind = JsonValue::Kind::String;
    std::string& out = result.stringValue;
    for (;;) {
        if (AtEnd()) {
            ThrowJson("Unterminated JSON string.");
        }
        const char c = text[position++];
        if (c == '"') {
            return result;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            ThrowJson("Unescaped control character in JSON string.");
        }
        if (c == '\\') {
            ParseEscape(out);
        } else {
            out += c;
        }
    }
}

void JsonParser::ParseEscape(std::string& out)
{
    if (AtEnd()) {
        ThrowJson("Unterminated escape in JSON string.");
    }
    const char c = text[position++];
    switch (c) {
    case '"': out += '"'; return;
    case '/': out += '/'; return;
    case '\\': out += '\\'; return;
    case 'b': out += '\b'; return;
    case 'f': out += '\f'; return;
    case 'n': out += '\n'; return;
    case 'r': out += '\r'; return;
    case 't': out += '\t'; return;
    case 'u': ParseUnicodeEscape(out); return;
    default: ThrowJson(std::string("Invalid escape '\\") + c + "' in JSON string.");
    }
}

// A high surrogate pairs with a following low one; anything unpaired is kept
// in its three-byte form rather than refused.
void JsonParser::ParseUnicodeEscape(std::string& out)
{
    const std::uint16_t unit = ParseHex4();
    if (unit >= 0xD800 && unit <= 0xDBFF && text.substr(position).starts_with("\\u")) {
        const std::uint64_t afterFirst = position;
        position += 2;
        const std::uint16_t low = ParseHex4();
        if (low >= 0xDC00 && low <= 0xDFFF) {
            const char32_t codePoint = 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{low} - 0xDC00);
            System::detail::AppendUtf8(out, codePoint);
            return;
        }
        position = afterFirst;
    }
    System::detail::AppendUtf8(out, unit);
}

std::uint16_t JsonParser::ParseHex4()
{
    if (text.size() - position < 4) {
        ThrowJson("Truncated \\u escape in JSON string.");
    }
    std::uint16_t unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = System::detail::AsciiHexDigitValue(text[position + i]);
        if (digit < 0) {
            ThrowJson("Invalid \\u escape in JSON string.");
        }
        unit = static_cast<std::uint16_t>((unit << 4) | digit);
    }
    position += 4;
    return unit;
}

void JsonParser::Expect(char c)
{
    if (AtEnd() || text[position] != c) {
        ThrowJson(std::string("Expected '") + c + "'" + AtOffset(std::min<std::uint64_t>(position, text.size())));
    }
    ++position;
}

void JsonParser::SkipWhitespace() noexcept
{
    while (!AtEnd() && IsJsonWhitespace(text[position])) {
        ++position;
    }
}

char JsonParser::Peek() const
{
    if (AtEnd()) {
        ThrowJson("Unexpected end of JSON document.");
    }
    return text[position];
}

}  // namespace VRA::Internal::Detail
