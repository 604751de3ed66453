#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace VRA::Internal::Media {

// Payloads of the consecutive Ogg pages from the start, at most pageLimit of
// them; stops at the first page that is not whole. Header fields other than
// the segment table are not checked.
std::vector<std::vector<std::uint8_t>> ReadOggPages(std::span<const std::uint8_t> bytes, std::size_t pageLimit);

}  // namespace VRA::Internal::Media
