#include "framework/audio/media/AudioTagParser.h"

#include "framework/audio/media/FlacBlockWalk.h"
#include "framework/audio/media/OggPages.h"
#include "framework/audio/media/TagFields.h"
#include "runtime/LittleEndian.h"

#include <algorithm>
#include <string_view>

namespace VRA::Internal::Media {

namespace {

constexpr std::size_t kOggCommentPageLimit = 8;
constexpr std::uint8_t kFlacVorbisCommentBlock = 4;

std::uint32_t readLittleEndian32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(System::detail::readLittleEndian(bytes, 4));
}

// From the vendor length at offset: the vendor text, the comment count, then
// the comments, each bound checked against the end of the bytes.
bool parseVorbisCommentHeader(std::span<const std::uint8_t> bytes, std::uint64_t offset, AudioTags& tags)
{
    if (offset > bytes.size() || bytes.size() - offset < 4) {
        return false;
    }
    const std::uint64_t vendorLength = readLittleEndian32(bytes.data() + offset);
    const std::uint64_t countOffset = offset + 4 + vendorLength;
    if (countOffset > bytes.size() || bytes.size() - countOffset < 4) {
        return false;
    }
    const std::uint32_t count = readLittleEndian32(bytes.data() + countOffset);
    return AudioTagParser::ParseVorbisCommentList(bytes, countOffset + 4, count, tags);
}

// Packet boundaries play no part: the first magic in the joined payloads of
// the first pages is taken, and only that one.
bool readOggCommentHeader(std::span<const std::uint8_t> bytes, std::string_view magic, AudioTags& tags)
{
    std::vector<std::uint8_t> joined;
    for (const std::vector<std::uint8_t>& page : ReadOggPages(bytes, kOggCommentPageLimit)) {
        joined.insert(joined.end(), page.begin(), page.end());
    }
    const auto found = std::search(joined.begin(), joined.end(), magic.begin(), magic.end(),
                                   [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
    if (found == joined.end()) {
        return false;
    }
    const auto magicOffset = static_cast<std::uint64_t>(found - joined.begin());
    return parseVorbisCommentHeader(joined, magicOffset + magic.size(), tags);
}

}  // namespace

bool AudioTagParser::TryReadVorbisComments(std::span<const std::uint8_t> bytes, AudioTags& tags)
{
    return readOggCommentHeader(bytes, std::string_view("\x03vorbis", 7), tags);
}

bool AudioTagParser::TryReadOpusTags(std::span<const std::uint8_t> bytes, AudioTags& tags)
{
    return readOggCommentHeader(bytes, "OpusTags", tags);
}

bool AudioTagParser::TryReadFlacComments(std::span<const std::uint8_t> bytes, AudioTags& tags)
{
    bool found = false;
    WalkFlacBlocks(bytes, [&](const FlacBlock& block) {
        if (block.type != kFlacVorbisCommentBlock) {
            return true;
        }
        found = parseVorbisCommentHeader(bytes, block.dataOffset, tags);
        return false;
    });
    return found;
}

bool AudioTagParser::ParseVorbisCommentList(std::span<const std::uint8_t> bytes, std::uint64_t offset,
                                            std::uint32_t count, AudioTags& tags)
{
    bool found = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (offset > bytes.size() || bytes.size() - offset < 4) {
            break;
        }
        const std::uint32_t length = readLittleEndian32(bytes.data() + offset);
        if (length > bytes.size() - offset - 4) {
            break;
        }
        const std::string_view comment(reinterpret_cast<const char*>(bytes.data() + offset + 4), length);
        const std::size_t equals = comment.find('=');
        if (equals != std::string_view::npos) {
            const std::string key(comment.substr(0, equals));
            const std::string value(comment.substr(equals + 1));
            ApplyFieldIfKnown(tags, key, value);
            ApplyRatingIfPresent(tags, key, value);
            found = true;
        }
        offset += 4 + std::uint64_t{length};
    }
    if (found) {
        tags.hasTags = true;
    }
    return found;
}

}  // namespace VRA::Internal::Media
