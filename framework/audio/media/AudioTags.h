#pragma once

#include <cstdint>
#include <string>

namespace VRA::Internal::Media {

// The descriptive tags of one audio file, as the media library shows them.
struct AudioTags {
    std::string title;
    std::string artist;
    std::string album;
    // As stored: a numeric ID3 genre reference stays text.
    std::string genre;
    std::int32_t trackNumber = 0;
    // 1 to 10; 0 when no rating was read.
    std::int32_t rating = 0;
    bool hasRating = false;
    // Set only by content of the file, never by the file-name fallback.
    bool hasTags = false;
};

}  // namespace VRA::Internal::Media
