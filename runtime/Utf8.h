#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace System::detail {

// Decodes the scalar at `pos` and advances past it. False, with `pos`
// unchanged, on a stray continuation byte, an overlong form, a surrogate, a
// value above U+10FFFF or a sequence cut short.
bool DecodeUtf8Scalar(std::string_view text, std::size_t& pos, std::uint32_t& scalar);

bool IsWellFormedUtf8(std::string_view text);

// Appends the code point's UTF-8 form; surrogates get their three-byte form.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace System::detail
