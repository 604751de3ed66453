#pragma once

#include "framework/content/json/JsonValue.h"

#include <cstdint>
#include <string_view>

namespace VRA::Internal::Detail {

// Strict recursive-descent JSON reader over a text it neither copies nor owns.
// Build it on the stack at position 0, call one operation, drop it. Every
// malformation throws JsonParseException.
struct JsonParser {
    static constexpr std::uint64_t kMaxNesting = 128;

    std::string_view text;
    std::uint64_t position = 0;

    // One value surrounded by optional whitespace and nothing else.
    JsonValue ParseDocument();
    JsonValue ParseValue(std::uint64_t depth);
    JsonValue ParseObject(std::uint64_t depth);
    JsonValue ParseArray(std::uint64_t depth);
    JsonValue ParseNumber();
    JsonValue ParseStringValue();
    std::uint16_t ParseHex4();
    void Expect(char c);
    void SkipWhitespace() noexcept;
    [[nodiscard]] char Peek() const;

private:
    [[nodiscard]] bool AtEnd() const noexcept { return position >= text.size(); }
    JsonValue ParseLiteral();
    void ParseEscape(std::string& out);
    void ParseUnicodeEscape(std::string& out);
};

}  // namespace VRA::Internal::Detail
