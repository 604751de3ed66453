#include "framework/content/xnb/XnbHeader.h"

#include "framework/content/ContentLoadException.h"

#include <string_view>

namespace VRA::Internal::Xnb {

namespace {

constexpr std::string_view kXnbPlatformLetters = "MPWXadgilmnpruwx";
constexpr std::uint8_t kLzxFlag = 0x80;
constexpr std::uint8_t kLz4Flag = 0x40;

XnbCompression CompressionOfFlags(std::uint8_t flags)
{
    const bool lzx = (flags & kLzxFlag) != 0;
    const bool lz4 = (flags & kLz4Flag) != 0;
    if (lzx && lz4) {
        return XnbCompression::Conflicting;
    }
    if (lzx) {
        return XnbCompression::Lzx;
    }
    return lz4 ? XnbCompression::Lz4 : XnbCompression::None;
}

[[noreturn]] void RefuseXnbHeader(const std::string& assetName, const std::string& reason)
{
    throw Microsoft::Xna::Framework::Content::ContentLoadException("'" + assetName + "' " + reason);
}

}  // namespace

XnbHeader ParseXnbHeader(System::IO::BinaryReader& reader, const std::string& assetName)
{
    const std::uint8_t x = reader.ReadByte();
    const std::uint8_t n = reader.ReadByte();
    const std::uint8_t b = reader.ReadByte();
    const std::uint8_t platform = reader.ReadByte();
    if (x != 'X' || n != 'N' || b != 'B') {
        RefuseXnbHeader(assetName, "is not a valid XNB file (bad magic bytes).");
    }
    if (kXnbPlatformLetters.find(static_cast<char>(platform)) == std::string_view::npos) {
        RefuseXnbHeader(assetName,
            "has an unrecognized XNB platform identifier '" + std::string(1, static_cast<char>(platform)) + "'.");
    }
    const std::uint8_t version = reader.ReadByte();
    if (version != 4 && version != 5) {
        RefuseXnbHeader(assetName,
            "has an invalid XNB version (" + std::to_string(version) + "); only 4 and 5 are supported.");
    }
    const XnbCompression compression = CompressionOfFlags(reader.ReadByte());
    const std::int32_t totalLength = reader.ReadInt32();
    return {platform, version, compression, totalLength};
}

}  // namespace VRA::Internal::Xnb
