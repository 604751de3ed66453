#include "framework/content/xnb/XnbContainerBody.h"

#include "framework/content/ContentLoadException.h"
#include "framework/content/xnb/XnbBodyStream.h"
#include "runtime/BinaryReader.h"
#include "runtime/IOException.h"
#include "runtime/MemoryStream.h"

#include <cstddef>

namespace VRA::Internal::Xnb {

namespace {

using Microsoft::Xna::Framework::Content::ContentLoadException;

constexpr std::size_t kXnbHeaderBytes = 10;
constexpr std::size_t kCompressedPayloadOffset = 14;

XnbHeader ReadXnbHeaderOf(std::span<const std::uint8_t> file, const std::string& assetName)
{
    // Only the header is copied: ten bytes at most are read.
    const std::size_t headerBytes = std::min(file.size(), kXnbHeaderBytes);
    System::IO::MemoryStream stream(file.data(), static_cast<int>(headerBytes), false);
    System::IO::BinaryReader reader(&stream, true);
    try {
        return ParseXnbHeader(reader, assetName);
    } catch (const System::IO::IOException&) {
        throw ContentLoadException("Error loading \"" + assetName + "\".", std::current_exception());
    }
}

}  // namespace

std::span<const std::uint8_t> XnbContainerBody::Bytes() const
{
    if (const auto* borrowed = std::get_if<std::span<const std::uint8_t>>(&body)) {
        return *borrowed;
    }
    return std::get<std::vector<std::uint8_t>>(body);
}

std::unique_ptr<System::IO::Stream> XnbContainerBody::OpenBodyStream() const
{
    return std::make_unique<XnbBodyStream>(Bytes(), deferredError);
}

XnbContainerBody DecodeXnbContainerBody(std::span<const std::uint8_t> file, const std::string& assetName,
    const XnbReadLimits& limits, bool validateTotalLength)
{
    if (limits.maxFileBytes < 0 || file.size() > static_cast<std::size_t>(limits.maxFileBytes)) {
        throw ContentLoadException("'" + assetName + "' exceeds the maximum XNB file size ("
            + std::to_string(limits.maxFileBytes) + " bytes).");
    }
    const XnbHeader header = ReadXnbHeaderOf(file, assetName);
    if (validateTotalLength && header.totalLength >= 0
        && static_cast<std::uint64_t>(header.totalLength) > file.size()) {
        throw ContentLoadException("'" + assetName + "' declares a totalLength (" + std::to_string(header.totalLength)
            + ") inconsistent with its actual file size (" + std::to_string(std::uint64_t{file.size()}) + ").");
    }
    switch (header.compression) {
    case XnbCompression::None:
        return {header, file.subspan(kXnbHeaderBytes), nullptr};
    case XnbCompression::Conflicting:
        throw ContentLoadException("'" + assetName + "' has an unrecognized compression flag combination.");
    case XnbCompression::Lzx:
    case XnbCompression::Lz4:
        break;
    }
    if (file.size() < kCompressedPayloadOffset) {
        throw ContentLoadException("'" + assetName + "' is truncated before its decompressed-size field.");
    }
    const char* kind = header.compression == XnbCompression::Lzx ? "LZX" : "LZ4";
    throw ContentLoadException(
        "'" + assetName + "' is compressed with " + kind + ", which this build cannot decompress.");
}

}  // namespace VRA::Internal::Xnb
