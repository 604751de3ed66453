#include "framework/audio/media/AudioTagParser.h"

#include "framework/audio/media/TagFileBytes.h"
#include "framework/audio/media/TagText.h"
#include "framework/platform/NativePaths.h"
#include "runtime/AsciiText.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace VRA::Internal::Media {

namespace {

bool isRatingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading blanks, a sign and decimal digits, the rest ignored; nothing for
// text without digits or beyond 32 bits.
std::optional<std::int64_t> parseRatingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && isRatingSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return std::nullopt;
        }
    }
    if (i == digitsStart) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

AudioTags AudioTagParser::ReadTags(const std::string& path)
{
    AudioTags tags;
    const std::optional<std::filesystem::path> filePath = TryPathFromUtf8(path);
    if (!filePath) {
        ApplyFilenameFallback(path, tags);
        return tags;
    }
    const std::string extension = System::detail::ToAsciiLower(PathToUtf8(filePath->extension()));
    const std::vector<std::uint8_t> bytes = ReadFileBytes(*filePath);
    if (!bytes.empty()) {
        if (extension == ".mp3") {
            TryReadId3v2(bytes, tags);
        } else if (extension == ".ogg" || extension == ".oga") {
            TryReadVorbisComments(bytes, tags);
        } else if (extension == ".opus") {
            TryReadOpusTags(bytes, tags);
        } else if (extension == ".flac") {
            TryReadFlacComments(bytes, tags);
        }
    }
    ApplyFilenameFallback(path, tags);
    return tags;
}

void AudioTagParser::ApplyRatingIfPresent(AudioTags& tags, const std::string& key, const std::string& value)
{
    if (System::detail::ToAsciiLower(key) != "rating") {
        return;
    }
    const std::optional<std::int64_t> number = parseRatingNumber(value);
    if (!number || *number <= 0) {
        return;
    }
    // 0-100 brought to tenths, halves up.
    tags.rating = *number <= 4 ? 1 : static_cast<std::int32_t>(std::min<std::int64_t>((*number * 10 + 50) / 100, 10));
    tags.hasRating = true;
}

void AudioTagParser::ApplyFilenameFallback(const std::string& path, AudioTags& tags)
{
    const std::optional<std::filesystem::path> filePath = TryPathFromUtf8(path);
    if (!filePath) {
        return;
    }
    if (tags.title.empty()) {
        tags.title = PathToUtf8(filePath->stem());
    }
    const std::filesystem::path folder = filePath->parent_path();
    if (tags.album.empty() && !folder.empty()) {
        tags.album = PathToUtf8(folder.filename());
    }
    if (tags.artist.empty()) {
        tags.artist = PathToUtf8(folder.parent_path().filename());
    }
}

}  // namespace VRA::Internal::Media
