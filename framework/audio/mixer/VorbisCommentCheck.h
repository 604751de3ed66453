#pragma once

#include <cstddef>
#include <span>

namespace VRA::Audio::Mix {

// Whether the comment header (the second packet of an Ogg Vorbis stream)
// holds the lengths it declares. The system's Vorbis decoder trusts them and
// frees memory it never set when they lie, so images that fail this check
// never reach it. Images too short to hold the packet pass: the decoder
// refuses them by itself.
bool IsVorbisCommentHeaderConsistent(std::span<const std::byte> image);

}  // namespace VRA::Audio::Mix
