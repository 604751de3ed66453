#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace VRA::Internal::Media {

struct FlacBlock {
    std::uint8_t type = 0;
    // Offset of the block's first data byte in the file.
    std::size_t dataOffset = 0;
    std::uint32_t length = 0;
};

// Visits the metadata blocks of a FLAC file until the last-block flag, a block
// running past the data, or a visitor that returns false. False when the
// bytes do not start with the FLAC marker.
bool WalkFlacBlocks(std::span<const std::uint8_t> bytes, const std::function<bool(const FlacBlock&)>& visit);

}  // namespace VRA::Internal::Media
