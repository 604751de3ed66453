#include "framework/graphics/TexturePictureStreams.h"

#include "framework/graphics/DdsHeader.h"
#include "framework/graphics/DxtUtil.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/ImageLoader.h"
#include "framework/graphics/PngInflationBound.h"
#include "framework/graphics/TextureChecks.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/FormatException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/Stream.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace VRA::Internal::Graphics {

namespace {

using Microsoft::Xna::Framework::Graphics::SurfaceFormat;
using PictureBytes = std::vector<std::uint8_t>;

constexpr const char* kDecodingFailed = "Decoding image failed!";

[[noreturn]] void ThrowDecodingFailed()
{
    throw System::InvalidOperationException(kDecodingFailed);
}

PictureBytes ReadWholeStream(System::IO::Stream& stream)
{
    const int size = stream.getLengthProperty();
    int count = size;
    if (stream.getCanSeekProperty()) {
        const int position = stream.getPositionProperty();
        if (position < 0 || position > size) {
            ThrowDecodingFailed();
        }
        count = position == size ? size - stream.Seek(0, System::IO::SeekOrigin::Begin) : size - position;
    }
    if (count <= 0) {
        ThrowDecodingFailed();
    }
    PictureBytes bytes(static_cast<std::size_t>(count), 0);
    int filled = 0;
    while (filled < count) {
        const int read = stream.Read(bytes.data(), filled, count - filled);
        if (read <= 0) {
            ThrowDecodingFailed();
        }
        filled += read;
    }
    return bytes;
}

bool StartsWith(const PictureBytes& bytes, std::initializer_list<std::uint8_t> signature)
{
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

bool IsRecognisedPicture(const PictureBytes& bytes)
{
    if (bytes.size() <= 2) {
        return false;
    }
    const bool jpeg = StartsWith(bytes, {0xFF, 0xD8, 0xFF});
    if (bytes.size() >= 8 && (IsPngSignature(bytes) || jpeg)) {
        return true;
    }
    if (bytes.size() < 8 && jpeg) {
        return true;
    }
    return StartsWith(bytes, {'G', 'I', 'F', '8', '7', 'a'}) || StartsWith(bytes, {'G', 'I', 'F', '8', '9', 'a'});
}

DecodedImage DecodePicture(const PictureBytes& bytes, int maxDimension)
{
    if (!IsRecognisedPicture(bytes)) {
        ThrowDecodingFailed();
    }
    // A header may claim a size no texture can take; refuse it before the
    // decoder allocates for it.
    if (maxDimension > 0) {
        const auto size = ImageLoader::ReadHeaderSize(bytes.data(), bytes.size());
        if (size && std::max(size->width, size->height) > maxDimension) {
            throw System::NotSupportedException(
                "Texture2D::FromStream: picture dimensions exceed this device's maximum texture dimension of " +
                std::to_string(maxDimension));
        }
    }
    ImageData image;
    try {
        image = ImageLoader::LoadFromMemory(bytes.data(), bytes.size());
    } catch (const std::runtime_error&) {
        ThrowDecodingFailed();
    } catch (const std::invalid_argument&) {
        ThrowDecodingFailed();
    }
    DecodedImage decoded;
    decoded.width = image.width;
    decoded.height = image.height;
    decoded.levels.push_back(std::move(image.pixels));
    return decoded;
}

SurfaceFormat DdsFormat(const DdsHeader& header)
{
    if (header.hasFourCc("DXT1")) {
        return SurfaceFormat::Dxt1;
    }
    if (header.hasFourCc("DXT3")) {
        return SurfaceFormat::Dxt3;
    }
    if (header.hasFourCc("DXT5")) {
        return SurfaceFormat::Dxt5;
    }
    throw System::NotSupportedException(
        "Texture2D::DDSFromStreamEXT: unsupported DDS pixel format (only DXT1/DXT3/DXT5 are supported)");
}

bool KeepsBlocks(const Microsoft::Xna::Framework::Graphics::GraphicsDevice* device, SurfaceFormat format)
{
    auto* renderer = device != nullptr ? device->GetRenderer() : nullptr;
    return renderer != nullptr && renderer->LoadsCompressedContentNativelyEXT() &&
           renderer->IsCompressedTransferFormatEXT(static_cast<int>(format));
}

int DdsLevelCount(std::uint32_t stored, int width, int height)
{
    const auto fullChain = static_cast<std::uint32_t>(MipLevelCount(true, width, height));
    if (stored > fullChain) {
        throw System::FormatException(
            "Texture2D::DDSFromStreamEXT: DDS declares more mip levels than its dimensions allow");
    }
    if (stored <= 1) {
        return 1;
    }
    if (stored != fullChain) {
        throw System::FormatException("Texture2D::DDSFromStreamEXT: DDS mip chain is incomplete; expected level zero "
                                      "only or the complete chain");
    }
    return static_cast<int>(stored);
}

PictureBytes DecompressDdsLevel(SurfaceFormat format, const std::uint8_t* data, std::uint64_t size, int width,
                                int height)
{
    switch (format) {
    case SurfaceFormat::Dxt1:
        return DxtUtil::DecompressDxt1(data, size, width, height, DxtEndpointExpansion::Default);
    case SurfaceFormat::Dxt3:
        return DxtUtil::DecompressDxt3(data, size, width, height, DxtEndpointExpansion::Default);
    default:
        return DxtUtil::DecompressDxt5(data, size, width, height, DxtEndpointExpansion::Default);
    }
}

DecodedImage DecodeDds(const PictureBytes& bytes, int maxDimension,
                       const Microsoft::Xna::Framework::Graphics::GraphicsDevice* device, bool allowCompressed)
{
    if (!StartsWith(bytes, {'D', 'D', 'S', ' '})) {
        throw System::NotSupportedException("Texture2D::DDSFromStreamEXT: the stream does not contain DDS data");
    }
    if (bytes.size() < DdsHeader::Bytes) {
        throw System::FormatException("Texture2D::DDSFromStreamEXT: truncated DDS header");
    }
    const DdsHeader header(bytes.data());
    if (header.headerSize() != 124 || header.pixelFormatSize() != 32) {
        throw System::FormatException("Texture2D::DDSFromStreamEXT: invalid DDS header size");
    }
    const auto height = static_cast<std::int32_t>(header.height());
    const auto width = static_cast<std::int32_t>(header.width());
    if (width <= 0 || height <= 0) {
        throw System::FormatException("Texture2D::DDSFromStreamEXT: invalid DDS dimensions");
    }
    if (std::max(width, height) > maxDimension) {
        throw System::NotSupportedException(
            "Texture2D::DDSFromStreamEXT: DDS dimensions exceed this device's maximum texture dimension of " +
            std::to_string(maxDimension));
    }
    DecodedImage decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.format = DdsFormat(header);
    decoded.compressed = allowCompressed && KeepsBlocks(device, decoded.format);
    const int levelCount = DdsLevelCount(header.mipMapCount(), width, height);
    const std::size_t blockSize = decoded.format == SurfaceFormat::Dxt1 ? 8 : 16;

    std::size_t offset = DdsHeader::Bytes;
    int levelWidth = width;
    int levelHeight = height;
    for (int level = 0; level < levelCount; ++level) {
        const std::size_t levelBytes = static_cast<std::size_t>((levelWidth + 3) / 4) *
                                       static_cast<std::size_t>((levelHeight + 3) / 4) * blockSize;
        if (bytes.size() - offset < levelBytes) {
            throw System::FormatException("Texture2D::DDSFromStreamEXT: truncated DDS mip level " +
                                          std::to_string(level));
        }
        const std::uint8_t* blocks = bytes.data() + offset;
        decoded.levels.push_back(decoded.compressed ? PictureBytes(blocks, blocks + levelBytes)
                                                    : DecompressDdsLevel(decoded.format, blocks, levelBytes,
                                                                         levelWidth, levelHeight));
        offset += levelBytes;
        levelWidth = std::max(1, levelWidth / 2);
        levelHeight = std::max(1, levelHeight / 2);
    }
    return decoded;
}

}  // namespace

DecodedImage DecodeStreamToImageData(System::IO::Stream& stream, int maxDimension,
                                     const Microsoft::Xna::Framework::Graphics::GraphicsDevice* device, bool ddsOnly,
                                     bool allowCompressed)
{
    const PictureBytes bytes = ReadWholeStream(stream);
    return ddsOnly ? DecodeDds(bytes, maxDimension, device, allowCompressed) : DecodePicture(bytes, maxDimension);
}

void ValidateSaveStream(const System::IO::Stream* stream)
{
    if (stream == nullptr) {
        throw System::ArgumentNullException("stream");
    }
    if (!stream->getCanWriteProperty()) {
        throw System::ArgumentException("stream");
    }
}

void ValidateSaveTargetDimensions(int width, int height)
{
    if (width < 0) {
        throw System::ArgumentException("Resource size must be greater than zero.", "targetWidth");
    }
    if (height < 0) {
        throw System::ArgumentException("Resource size must be greater than zero.", "targetHeight");
    }
    if (width == 0 || height == 0) {
        throw System::ArgumentException("Value does not fall within the expected range.");
    }
}

int GetJpegSaveQuality()
{
    constexpr int defaultQuality = 100;
    const char* text = std::getenv("VRA_GRAPHICS_JPEG_SAVE_QUALITY");
    if (text == nullptr || *text == '\0') {
        return defaultQuality;
    }
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return defaultQuality;
    }
}

}  // namespace VRA::Internal::Graphics
