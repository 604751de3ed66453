#pragma once

#include <cstddef>
#include <string_view>

namespace Microsoft::Xna::Framework::Graphics {

// Reads UTF-8 text as UTF-16 code units, one at a time, without building a
// second string. Bytes that do not start a complete sequence read as '?';
// overlong forms and encoded surrogates pass through.
class Utf8CodeUnitReader {
public:
    explicit Utf8CodeUnitReader(std::string_view text) : text_(text) {}

    // False at the end of the text.
    bool Next(char16_t& unit);

private:
    std::string_view text_;
    std::size_t position_ = 0;
    char16_t pendingLowSurrogate_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
