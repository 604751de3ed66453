#include "framework/audio/media/TagFields.h"

#include "framework/audio/media/TagText.h"
#include "runtime/AsciiText.h"

#include <cstdint>

namespace VRA::Internal::Media {

namespace {

// "7/12" is track 7; wraps like the 32-bit counter it is stored in.
std::int32_t leadingDigitsValue(const std::string& value)
{
    std::uint32_t number = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            break;
        }
        number = number * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<std::int32_t>(number);
}

}  // namespace

void ApplyFieldIfKnown(AudioTags& tags, const std::string& key, const std::string& value)
{
    const std::string lowerKey = System::detail::ToAsciiLower(key);
    if (lowerKey == "title") {
        tags.title = value;
    } else if (lowerKey == "artist") {
        tags.artist = value;
    } else if (lowerKey == "album") {
        tags.album = value;
    } else if (lowerKey == "genre") {
        tags.genre = value;
    } else if (lowerKey == "track" || lowerKey == "tracknumber") {
        tags.trackNumber = leadingDigitsValue(value);
    }
}

}  // namespace VRA::Internal::Media
