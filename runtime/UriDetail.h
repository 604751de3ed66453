#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers shared by the sources of System::Uri.
namespace System::detail {

// A letter, ":" or "|", then "/" or "\": a DOS drive path such as C:\dir.
bool isDriveForm(std::string_view text);
// Index of the ":" that ends a leading scheme (a letter, then letters, digits,
// "+", "-" or "."), or npos when the text does not start with one.
std::size_t schemeEndIndex(std::string_view text);

// Length of the well-formed UTF-8 sequence that starts at `at` (a lead byte
// of 0x80 or above), or 0. A two-byte sequence needs a value of at least
// `twoByteMinimum`.
std::size_t wellFormedUtf8Length(std::string_view text, std::size_t at, std::uint32_t twoByteMinimum);

// RFC 3986 remove_dot_segments on bytes; only literal dots count.
std::string removeDotSegments(std::string_view path);

bool hostCharactersAreValid(std::string_view text);
bool hostLabelsAreValid(std::string_view text);
// One to four dot-separated parts, each decimal, octal ("0" prefix) or
// hexadecimal ("0x"); the last part fills the remaining low bytes.
bool tryParseIPv4(std::string_view text, std::uint32_t& address);
// `words` is written only on success; `scope` holds the zone number as soon as
// one has been read.
bool tryParseIPv6(std::string_view text, std::array<std::uint16_t, 8>& words, std::uint32_t& scope);
std::vector<std::string> splitOn(std::string_view text, char separator);
bool expandGroups(const std::vector<std::string>& groups, std::vector<std::uint16_t>& words);

}  // namespace System::detail
