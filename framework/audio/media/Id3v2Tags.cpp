#include "framework/audio/media/AudioTagParser.h"

#include "framework/audio/media/Id3v2FrameWalk.h"
#include "framework/audio/media/TagFields.h"
#include "framework/audio/media/TagText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace VRA::Internal::Media {

namespace {

constexpr std::array<std::pair<std::string_view, const char*>, 5> kId3TextFrameKeys{{
    {"TIT2", "title"},
    {"TPE1", "artist"},
    {"TALB", "album"},
    {"TCON", "genre"},
    {"TRCK", "tracknumber"},
}};

const char* id3TextFrameKey(std::string_view id)
{
    for (const auto& [frameId, key] : kId3TextFrameKeys) {
        if (frameId == id) {
            return key;
        }
    }
    return nullptr;
}

std::string id3FrameText(std::span<const std::uint8_t> body)
{
    const std::uint8_t encoding = body[0];
    const std::uint8_t* text = body.data() + 1;
    std::size_t length = body.size() - 1;
    switch (encoding) {
    case 0:
        return Latin1ToUtf8(text, length);
    case 1: {
        bool bigEndian = false;
        if (length >= 2 && ((text[0] == 0xFE && text[1] == 0xFF) || (text[0] == 0xFF && text[1] == 0xFE))) {
            bigEndian = text[0] == 0xFE;
            text += 2;
            length -= 2;
        }
        return Utf16ToUtf8(text, length, bigEndian);
    }
    case 2:
        return Utf16ToUtf8(text, length, true);
    default:
        return BytesToFirstZero(text, length);
    }
}

// 0-255 brought to 1-10, rounding to nearest.
std::int32_t popularimeterRating(std::uint8_t value)
{
    const int scaled = value * 10;
    return scaled <= 127 ? 1 : (scaled + 127) / 255;
}

void applyPopularimeter(std::span<const std::uint8_t> body, AudioTags& tags)
{
    const auto emailEnd = std::find(body.begin(), body.end(), std::uint8_t{0});
    if (emailEnd == body.end() || emailEnd + 1 == body.end() || *(emailEnd + 1) == 0) {
        return;
    }
    tags.rating = popularimeterRating(*(emailEnd + 1));
    tags.hasRating = true;
    tags.hasTags = true;
}

}  // namespace

bool AudioTagParser::TryReadId3v2(std::span<const std::uint8_t> bytes, AudioTags& tags)
{
    bool appliedText = false;
    WalkId3v2Frames(bytes, [&](const Id3v2Frame& frame) {
        if (const char* key = id3TextFrameKey(frame.id)) {
            ApplyFieldIfKnown(tags, key, id3FrameText(frame.body));
            appliedText = true;
        } else if (frame.id == "POPM") {
            applyPopularimeter(frame.body, tags);
        }
    });
    if (appliedText) {
        tags.hasTags = true;
    }
    return appliedText;
}

}  // namespace VRA::Internal::Media
