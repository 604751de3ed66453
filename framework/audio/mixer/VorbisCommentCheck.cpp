#include "framework/audio/mixer/VorbisCommentCheck.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace VRA::Audio::Mix {

namespace {

constexpr std::size_t kOggPageHeaderBytes = 27;
// The comment header comes early; a packet larger than this is not one to check.
constexpr std::size_t kMaxCommentPacketBytes = std::size_t{1} << 24;

std::uint32_t CommentU32(const std::vector<std::uint8_t>& packet, std::size_t at)
{
    return static_cast<std::uint32_t>(packet[at]) | (static_cast<std::uint32_t>(packet[at + 1]) << 8) |
           (static_cast<std::uint32_t>(packet[at + 2]) << 16) | (static_cast<std::uint32_t>(packet[at + 3]) << 24);
}

// Collects the second packet of the first logical stream; false when the
// image ends before it does.
bool ReadSecondOggPacket(std::span<const std::byte> image, std::vector<std::uint8_t>& packet)
{
    std::size_t offset = 0;
    int packetIndex = 0;
    while (offset + kOggPageHeaderBytes <= image.size()) {
        if (std::memcmp(image.data() + offset, "OggS", 4) != 0) {
            return false;
        }
        const std::size_t segments = std::to_integer<std::size_t>(image[offset + 26]);
        const std::size_t table = offset + kOggPageHeaderBytes;
        if (table + segments > image.size()) {
            return false;
        }
        std::size_t body = table + segments;
        for (std::size_t s = 0; s < segments; ++s) {
            const std::size_t lacing = std::to_integer<std::size_t>(image[table + s]);
            if (body + lacing > image.size()) {
                return false;
            }
            if (packetIndex == 1) {
                if (packet.size() + lacing > kMaxCommentPacketBytes) {
                    return false;
                }
                for (std::size_t i = 0; i < lacing; ++i) {
                    packet.push_back(std::to_integer<std::uint8_t>(image[body + i]));
                }
            }
            body += lacing;
            if (lacing < 255) {
                if (packetIndex == 1) {
                    return true;
                }
                ++packetIndex;
            }
        }
        offset = body;
    }
    return false;
}

bool CommentPacketHoldsItsLengths(const std::vector<std::uint8_t>& packet)
{
    // Type 3, "vorbis", the vendor length and text, the comment count.
    std::size_t at = 7;
    if (packet.size() < at + 4) {
        return false;
    }
    const std::uint32_t vendorLength = CommentU32(packet, at);
    at += 4;
    if (vendorLength > packet.size() - at || packet.size() - at - vendorLength < 4) {
        return false;
    }
    at += vendorLength;
    const std::uint32_t comments = CommentU32(packet, at);
    at += 4;
    for (std::uint32_t i = 0; i < comments; ++i) {
        if (packet.size() - at < 4) {
            return false;
        }
        const std::uint32_t length = CommentU32(packet, at);
        at += 4;
        if (length > packet.size() - at) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace

bool IsVorbisCommentHeaderConsistent(std::span<const std::byte> image)
{
    std::vector<std::uint8_t> packet;
    if (!ReadSecondOggPacket(image, packet)) {
        return true;
    }
    return CommentPacketHoldsItsLengths(packet);
}

}  // namespace VRA::Audio::Mix
