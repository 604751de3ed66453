#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace metagl::detail {

// Reads "<major>.<minor>" from position on, after blanks; each part has at most
// two significant digits. False when the text holds no such number there.
[[nodiscard]] bool parse_major_minor(std::string_view text, std::size_t position, std::int32_t& major,
    std::int32_t& minor) noexcept;

// Reads the version the way the context tracker does: digits for major (any
// number of them), then "." and digits for minor when present; ".5" reads as
// 0.5. False, with both zero, when position holds neither a digit nor "." and a digit.
bool read_context_version(std::string_view text, std::size_t position, std::int32_t& major,
    std::int32_t& minor) noexcept;

}  // namespace metagl::detail
