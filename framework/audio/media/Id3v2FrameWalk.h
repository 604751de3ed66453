#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace VRA::Internal::Media {

struct Id3v2Frame {
    std::string_view id;
    std::span<const std::uint8_t> body;
};

// Visits the frames of an ID3v2 tag at the head of the bytes, in order, and
// stops at padding, a zero-size frame or a frame running past the tag. False
// when the bytes hold no tag large enough for one frame.
bool WalkId3v2Frames(std::span<const std::uint8_t> bytes, const std::function<void(const Id3v2Frame&)>& visit);

}  // namespace VRA::Internal::Media
