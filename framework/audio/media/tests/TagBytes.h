#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VRA::Internal::Media::Testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes bigEndian32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

inline Bytes littleEndian32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

inline Bytes syncsafe32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>((value >> 21) & 0x7F), static_cast<std::uint8_t>((value >> 14) & 0x7F),
            static_cast<std::uint8_t>((value >> 7) & 0x7F), static_cast<std::uint8_t>(value & 0x7F)};
}

// One ID3v2 frame; the size field is syncsafe for version 4, plain otherwise.
inline Bytes id3Frame(const std::string& id, const Bytes& body, int majorVersion = 3)
{
    const auto size = static_cast<std::uint32_t>(body.size());
    return bytesOf(id) + (majorVersion >= 4 ? syncsafe32(size) : bigEndian32(size)) + Bytes{0, 0} + body;
}

inline Bytes id3TextFrame(const std::string& id, std::uint8_t encoding, const Bytes& text, int majorVersion = 3)
{
    return id3Frame(id, Bytes{encoding} + text, majorVersion);
}

// An ID3v2 tag holding the frames, then `padding` zero bytes.
inline Bytes id3Tag(const Bytes& frames, int majorVersion = 3, std::size_t padding = 0)
{
    const Bytes body = frames + Bytes(padding, 0);
    return bytesOf("ID3") + Bytes{static_cast<std::uint8_t>(majorVersion), 0, 0} +
           syncsafe32(static_cast<std::uint32_t>(body.size())) + body;
}

// Vendor length, vendor, count and the length-prefixed comments.
inline Bytes vorbisCommentBody(const std::vector<std::string>& comments, const std::string& vendor = "test")
{
    Bytes out = littleEndian32(static_cast<std::uint32_t>(vendor.size())) + bytesOf(vendor) +
                littleEndian32(static_cast<std::uint32_t>(comments.size()));
    for (const std::string& comment : comments) {
        out = out + littleEndian32(static_cast<std::uint32_t>(comment.size())) + bytesOf(comment);
    }
    return out;
}

inline Bytes vorbisCommentPacket(const std::vector<std::string>& comments)
{
    return Bytes{0x03} + bytesOf("vorbis") + vorbisCommentBody(comments) + Bytes{1};
}

inline Bytes opusTagsPacket(const std::vector<std::string>& comments)
{
    return bytesOf("OpusTags") + vorbisCommentBody(comments);
}

// One Ogg page holding the payload (at most 255 * 255 bytes).
inline Bytes oggPage(const Bytes& payload)
{
    Bytes header = bytesOf("OggS") + Bytes(22, 0);
    Bytes lacing;
    std::size_t left = payload.size();
    do {
        const std::size_t segment = left < 255 ? left : 255;
        lacing.push_back(static_cast<std::uint8_t>(segment));
        left -= segment;
        if (segment < 255) {
            break;
        }
    } while (true);
    header.push_back(static_cast<std::uint8_t>(lacing.size()));
    return header + lacing + payload;
}

// The bytes cut into consecutive pages of at most pageBytes each.
inline Bytes oggPages(const Bytes& stream, std::size_t pageBytes)
{
    Bytes out;
    for (std::size_t start = 0; start < stream.size(); start += pageBytes) {
        const std::size_t end = start + pageBytes < stream.size() ? start + pageBytes : stream.size();
        out = out + oggPage(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(start),
                                  stream.begin() + static_cast<std::ptrdiff_t>(end)));
    }
    return out;
}

inline Bytes flacBlock(std::uint8_t type, const Bytes& body, bool last)
{
    const auto length = static_cast<std::uint32_t>(body.size());
    return Bytes{static_cast<std::uint8_t>(type | (last ? 0x80 : 0)), static_cast<std::uint8_t>(length >> 16),
                 static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)} +
           body;
}

inline Bytes flacStreamInfo()
{
    return flacBlock(0, Bytes(34, 0), false);
}

// A FLAC PICTURE block body.
inline Bytes flacPictureBody(std::uint32_t pictureType, const Bytes& data, const std::string& mime = "image/png",
                             const std::string& description = "")
{
    return bigEndian32(pictureType) + bigEndian32(static_cast<std::uint32_t>(mime.size())) + bytesOf(mime) +
           bigEndian32(static_cast<std::uint32_t>(description.size())) + bytesOf(description) + Bytes(16, 0) +
           bigEndian32(static_cast<std::uint32_t>(data.size())) + data;
}

// An APIC frame body with the given text encoding and raw description bytes
// (terminator included).
inline Bytes apicBody(std::uint8_t encoding, std::uint8_t pictureType, const Bytes& description, const Bytes& data)
{
    return Bytes{encoding} + bytesOf("image/png") + Bytes{0, pictureType} + description + data;
}

}  // namespace VRA::Internal::Media::Testing
