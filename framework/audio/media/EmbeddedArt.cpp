#include "framework/audio/media/AudioTagParser.h"

#include "framework/audio/media/FlacBlockWalk.h"
#include "framework/audio/media/Id3v2FrameWalk.h"
#include "framework/audio/media/TagFileBytes.h"
#include "framework/platform/NativePaths.h"

#include <optional>
#include <utility>

namespace VRA::Internal::Media {

namespace {

constexpr std::uint32_t kFrontCoverPictureType = 3;
constexpr std::uint8_t kFlacPictureBlock = 6;
constexpr std::size_t kMinimumArtFileBytes = 16;

// The first front cover, and the first picture that did not take that slot.
struct PictureSlots {
    std::vector<std::uint8_t> frontCover;
    std::vector<std::uint8_t> firstPicture;

    void offer(std::uint32_t pictureType, std::span<const std::uint8_t> data)
    {
        if (pictureType == kFrontCoverPictureType && frontCover.empty()) {
            frontCover.assign(data.begin(), data.end());
        } else if (firstPicture.empty()) {
            firstPicture.assign(data.begin(), data.end());
        }
    }
};

std::uint32_t readPictureBigEndian32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

// Offset of the picture data after the description's terminator, which is a
// zero pair at even steps for the UTF-16 encodings and one zero byte otherwise.
std::optional<std::size_t> apicDataOffset(std::span<const std::uint8_t> body, std::size_t descriptionStart)
{
    const std::uint8_t encoding = body[0];
    if (encoding == 1 || encoding == 2) {
        for (std::size_t i = descriptionStart; i + 1 < body.size(); i += 2) {
            if (body[i] == 0 && body[i + 1] == 0) {
                return i + 2;
            }
        }
        return std::nullopt;
    }
    for (std::size_t i = descriptionStart; i < body.size(); ++i) {
        if (body[i] == 0) {
            return i + 1;
        }
    }
    return std::nullopt;
}

void offerApicPicture(std::span<const std::uint8_t> body, PictureSlots& slots)
{
    std::size_t mimeEnd = 1;
    while (mimeEnd < body.size() && body[mimeEnd] != 0) {
        ++mimeEnd;
    }
    if (mimeEnd >= body.size() || mimeEnd + 2 >= body.size()) {
        return;
    }
    const std::uint8_t pictureType = body[mimeEnd + 1];
    const std::optional<std::size_t> dataOffset = apicDataOffset(body, mimeEnd + 2);
    if (!dataOffset || *dataOffset >= body.size()) {
        return;
    }
    slots.offer(pictureType, body.subspan(*dataOffset));
}

// False when a field runs past the end of the file, which ends the walk.
bool offerFlacPicture(std::span<const std::uint8_t> bytes, std::size_t position, PictureSlots& slots)
{
    const auto remaining = [&] { return bytes.size() - position; };
    const std::uint32_t pictureType = readPictureBigEndian32(bytes.data() + position);
    const std::uint32_t mimeLength = readPictureBigEndian32(bytes.data() + position + 4);
    position += 8;
    if (mimeLength > remaining() || remaining() - mimeLength < 4) {
        return false;
    }
    position += mimeLength;
    const std::uint32_t descriptionLength = readPictureBigEndian32(bytes.data() + position);
    position += 4;
    if (descriptionLength > remaining()) {
        return false;
    }
    position += descriptionLength;
    // Width, height, colour depth, colour count, then the data length.
    if (remaining() < 20) {
        return false;
    }
    const std::uint32_t dataLength = readPictureBigEndian32(bytes.data() + position + 16);
    position += 20;
    if (dataLength > remaining()) {
        return false;
    }
    if (dataLength > 0) {
        slots.offer(pictureType, bytes.subspan(position, dataLength));
    }
    return true;
}

}  // namespace

bool AudioTagParser::ExtractEmbeddedArt(const std::string& path, std::vector<std::uint8_t>& picture)
{
    const std::optional<std::filesystem::path> filePath = TryPathFromUtf8(path);
    if (!filePath) {
        return false;
    }
    return ExtractEmbeddedArtFromBytes(ReadFileBytes(*filePath), picture);
}

bool AudioTagParser::ExtractEmbeddedArtFromBytes(std::span<const std::uint8_t> bytes,
                                                 std::vector<std::uint8_t>& picture)
{
    if (bytes.size() < kMinimumArtFileBytes) {
        return false;
    }
    PictureSlots slots;
    if (bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3') {
        WalkId3v2Frames(bytes, [&](const Id3v2Frame& frame) {
            if (frame.id == "APIC" && frame.body.size() > 3) {
                offerApicPicture(frame.body, slots);
            }
        });
    } else {
        WalkFlacBlocks(bytes, [&](const FlacBlock& block) {
            if (block.type != kFlacPictureBlock || block.length < 32) {
                return true;
            }
            return offerFlacPicture(bytes, block.dataOffset, slots);
        });
    }
    if (!slots.frontCover.empty()) {
        picture = std::move(slots.frontCover);
        return true;
    }
    if (!slots.firstPicture.empty()) {
        picture = std::move(slots.firstPicture);
        return true;
    }
    return false;
}

}  // namespace VRA::Internal::Media
