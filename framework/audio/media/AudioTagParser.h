#pragma once

#include "framework/audio/media/AudioTags.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace VRA::Internal::Media {

// Reads the descriptive tags and embedded pictures of audio files. Malformed
// content is never an error: each reader keeps what it applied before the
// first length that does not fit. Files above MaxTagFileBytes throw
// std::length_error.
class AudioTagParser {
public:
    AudioTagParser() = delete;

    // Tags of the file at a UTF-8 path, the reader chosen by the extension
    // alone; whatever stays empty is filled from the file and folder names.
    static AudioTags ReadTags(const std::string& path);

    // True when at least one of title, artist, album, genre, track was applied.
    static bool TryReadId3v2(std::span<const std::uint8_t> bytes, AudioTags& tags);
    static bool TryReadVorbisComments(std::span<const std::uint8_t> bytes, AudioTags& tags);
    static bool TryReadOpusTags(std::span<const std::uint8_t> bytes, AudioTags& tags);
    static bool TryReadFlacComments(std::span<const std::uint8_t> bytes, AudioTags& tags);
    // True when at least one comment held an equals sign.
    static bool ParseVorbisCommentList(std::span<const std::uint8_t> bytes, std::uint64_t offset,
                                       std::uint32_t count, AudioTags& tags);
    static void ApplyRatingIfPresent(AudioTags& tags, const std::string& key, const std::string& value);
    static void ApplyFilenameFallback(const std::string& path, AudioTags& tags);

    // The front cover, else the first picture, of an ID3v2 tag or FLAC file,
    // as stored. False leaves picture unchanged.
    static bool ExtractEmbeddedArt(const std::string& path, std::vector<std::uint8_t>& picture);
    static bool ExtractEmbeddedArtFromBytes(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& picture);
};

}  // namespace VRA::Internal::Media
