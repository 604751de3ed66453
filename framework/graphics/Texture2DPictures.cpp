#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ImageLoader.h"
#include "framework/graphics/SurfaceFormatDecoder.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureChecks.h"
#include "framework/graphics/TexturePictureStreams.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/Stream.h"

#include <stdexcept>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

void RequireSeekable(const System::IO::Stream& stream)
{
    if (!stream.getCanSeekProperty()) {
        throw System::ArgumentException("The stream is required to be seekable.", "stream");
    }
}

// A texel without coverage keeps no colour, so filtering cannot bleed it.
void ClearTransparentColour(std::vector<std::uint8_t>& rgba)
{
    for (std::size_t texel = 0; texel + 3 < rgba.size(); texel += 4) {
        if (rgba[texel + 3] == 0) {
            rgba[texel] = 0;
            rgba[texel + 1] = 0;
            rgba[texel + 2] = 0;
        }
    }
}

}  // namespace

Texture2D Texture2D::FromStream(GraphicsDevice& device, System::IO::Stream& stream)
{
    RequireSeekable(stream);
    DecodedImage decoded = DecodeStreamToImageData(stream, device.GetMaxTextureDimension(), &device, false, false);
    if (decoded.compressed) {
        return MakeCompressedTextureFromMipBlocks(device, decoded.width, decoded.height, decoded.format,
                                                  std::move(decoded.levels));
    }
    for (PixelBuffer& level : decoded.levels) {
        ClearTransparentColour(level);
    }
    return MakeTextureFromMipPixels(device, decoded.width, decoded.height, std::move(decoded.levels));
}

Texture2D Texture2D::FromStream(GraphicsDevice& device, System::IO::Stream& stream, int width, int height, bool zoom)
{
    RequireSeekable(stream);
    ValidateTextureSizeForProfileEXT(device, width, height);
    // The picture is resized, so only the loader's own pixel limit applies to it.
    DecodedImage decoded = DecodeStreamToImageData(stream, 0, &device, false, false);
    ImageData resized =
        ImageLoader::ResizeRgba(decoded.levels.front().data(), decoded.width, decoded.height, width, height, zoom);
    ClearTransparentColour(resized.pixels);
    return MakeTextureFromPixels(device, resized.width, resized.height, std::move(resized.pixels));
}

Texture2D Texture2D::DDSFromStreamEXT(GraphicsDevice& device, System::IO::Stream& stream)
{
    RequireSeekable(stream);
    DecodedImage decoded = DecodeStreamToImageData(stream, device.GetMaxTextureDimension(), &device, true, true);
    if (decoded.compressed) {
        return MakeCompressedTextureFromMipBlocks(device, decoded.width, decoded.height, decoded.format,
                                                  std::move(decoded.levels));
    }
    return MakeTextureFromMipPixels(device, decoded.width, decoded.height, std::move(decoded.levels));
}

Texture2D Texture2D::DDSFromStreamEXT(GraphicsDevice& device, System::IO::Stream& stream, int width, int height,
                                      bool zoom)
{
    RequireSeekable(stream);
    ThrowIfNotPositive(width, "width");
    ThrowIfNotPositive(height, "height");
    DecodedImage decoded = DecodeStreamToImageData(stream, device.GetMaxTextureDimension(), &device, true, false);
    ImageData resized =
        ImageLoader::ResizeRgba(decoded.levels.front().data(), decoded.width, decoded.height, width, height, zoom);
    return MakeTextureFromPixels(device, resized.width, resized.height, std::move(resized.pixels));
}

std::vector<std::uint8_t> Texture2D::GetPixelsForSave(const char* context) const
{
    if (width_ <= 0 || height_ <= 0) {
        throw System::ArgumentOutOfRangeException("width", std::string(context) + ": texture dimensions are invalid");
    }
    const int format = static_cast<int>(getFormatProperty());
    const std::uint64_t byteCount = SurfaceFormatDecoder::RawByteCount(format, width_, height_);
    if (byteCount > 2147483647) {
        throw std::overflow_error(std::string(context) + ": texture storage is too large");
    }
    PixelBuffer stored(static_cast<std::size_t>(byteCount), 0);
    GetData(0, nullptr, stored.data(), 0, static_cast<int>(byteCount));
    const int rowPitch = SurfaceFormatDecoder::IsDxt(format) ? 0 : width_ * SurfaceFormatDecoder::BytesPerTexel(format);
    PixelBuffer rgba;
    std::vector<float> channels;
    SurfaceFormatDecoder::DecodePixels(format, stored.data(), stored.size(), rowPitch, width_, height_, rgba, channels,
                                       MissingColorChannels::Zero);
    ClearTransparentColour(rgba);
    return rgba;
}

void Texture2D::saveToStream(System::IO::Stream* stream, int width, int height, bool jpeg) const
{
    ValidateSaveStream(stream);
    const PixelBuffer pixels = GetPixelsForSave(jpeg ? "Texture2D::SaveAsJpeg" : "Texture2D::SaveAsPng");
    ValidateSaveTargetDimensions(width, height);
    const ImageData resized = ImageLoader::ResizeRgbaForXnaSave(pixels.data(), width_, height_, width, height);
    const PixelBuffer encoded = jpeg ? ImageLoader::EncodeJpeg(resized.pixels.data(), width, height, width, height,
                                                               GetJpegSaveQuality())
                                     : ImageLoader::EncodePng(resized.pixels.data(), width, height, width, height);
    stream->Write(encoded.data(), 0, static_cast<int>(encoded.size()));
}

void Texture2D::SaveAsPng(System::IO::Stream* stream, int width, int height) const
{
    saveToStream(stream, width, height, false);
}

void Texture2D::SaveAsJpeg(System::IO::Stream* stream, int width, int height) const
{
    saveToStream(stream, width, height, true);
}

void Texture2D::SaveAsPng(const std::string& path) const
{
    const PixelBuffer pixels = GetPixelsForSave("Texture2D::SaveAsPng");
    ImageLoader::SavePng(pixels.data(), width_, height_, path);
}

void Texture2D::SaveAsJpeg(const std::string& path) const
{
    const PixelBuffer pixels = GetPixelsForSave("Texture2D::SaveAsJpeg");
    ImageLoader::SaveJpeg(pixels.data(), width_, height_, path, GetJpegSaveQuality());
}

}  // namespace Microsoft::Xna::Framework::Graphics
