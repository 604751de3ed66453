#include "framework/audio/media/Id3v2FrameWalk.h"

#include <algorithm>

namespace VRA::Internal::Media {

namespace {

constexpr std::size_t kId3HeaderBytes = 10;
constexpr std::size_t kId3FrameHeaderBytes = 10;

std::uint32_t readSyncsafe(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0] & 0x7Fu} << 21 | std::uint32_t{bytes[1] & 0x7Fu} << 14 |
           std::uint32_t{bytes[2] & 0x7Fu} << 7 | std::uint32_t{bytes[3] & 0x7Fu};
}

std::uint32_t readBigEndian32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

}  // namespace

bool WalkId3v2Frames(std::span<const std::uint8_t> bytes, const std::function<void(const Id3v2Frame&)>& visit)
{
    if (bytes.size() < kId3HeaderBytes || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3') {
        return false;
    }
    const std::uint8_t majorVersion = bytes[3];
    const std::size_t tagEnd =
        std::min<std::uint64_t>(bytes.size(), std::uint64_t{readSyncsafe(bytes.data() + 6)} + kId3HeaderBytes);
    if (tagEnd - kId3HeaderBytes < kId3FrameHeaderBytes) {
        return false;
    }
    std::size_t position = kId3HeaderBytes;
    while (tagEnd - position >= kId3FrameHeaderBytes && bytes[position] != 0) {
        const std::uint8_t* header = bytes.data() + position;
        const std::uint32_t size = majorVersion >= 4 ? readSyncsafe(header + 4) : readBigEndian32(header + 4);
        if (size == 0 || size > tagEnd - position - kId3FrameHeaderBytes) {
            break;
        }
        const Id3v2Frame frame{std::string_view(reinterpret_cast<const char*>(header), 4),
                               bytes.subspan(position + kId3FrameHeaderBytes, size)};
        visit(frame);
        position += kId3FrameHeaderBytes + size;
    }
    return true;
}

}  // namespace VRA::Internal::Media
