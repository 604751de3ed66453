#include "framework/graphics/ImageLoader.h"

#include "framework/graphics/DibBitmap.h"
#include "framework/graphics/PngInflationBound.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/platform/NativePaths.h"
#include "framework/platform/SaveFileStream.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>

// Built into the library but declared only in its implementation part.
extern "C" unsigned char* stbi_write_png_to_mem(const unsigned char* pixels, int strideBytes, int x, int y, int n,
                                                int* outLength);

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

namespace {

constexpr int kMaxRgbaWidth = 0x1FFFFFFF;

struct StbImageFree {
    void operator()(void* pixels) const noexcept { stbi_image_free(pixels); }
};
using StbPixels = std::unique_ptr<stbi_uc, StbImageFree>;
using StbPixels16 = std::unique_ptr<stbi_us, StbImageFree>;

struct EncodedBytesSink {
    std::vector<std::uint8_t> bytes;
    bool failed = false;
};

std::uint64_t PixelByteCount(int width, int height)
{
    if (width < 1 || height < 1) {
        throw std::invalid_argument("ImageLoader: image dimensions must be positive");
    }
    if (width > kMaxRgbaWidth) {
        throw std::overflow_error("ImageLoader: RGBA image dimensions are too large");
    }
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
}

void ValidateRgba(const std::uint8_t* pixels, int width, int height)
{
    if (pixels == nullptr) {
        throw std::invalid_argument("ImageLoader: RGBA pixels must not be null");
    }
    PixelByteCount(width, height);
}

void ValidateTargetSize(int width, int height)
{
    if (width < 1 || height < 1) {
        throw std::invalid_argument("ImageLoader: target dimensions must be positive");
    }
}

ImageData ColorImage(int width, int height)
{
    ImageData image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    image.levelCount = 1;
    image.format = static_cast<std::int32_t>(SurfaceFormat::Color);
    return image;
}

std::string StbFailure(const std::string& context)
{
    const char* reason = stbi_failure_reason();
    return context + ": " + (reason != nullptr && *reason != '\0' ? reason : "unknown error");
}

// Reads the size from the header so that a crafted one cannot make the
// decoder allocate far beyond what the data holds. False when the header is
// not understood; the decoder's reason then says why.
bool HeaderSizeWithinLimit(const std::uint8_t* data, int size, const std::string& context)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, size, &width, &height, &channels) == 0) {
        return false;
    }
    if (!PngInflationIsBounded(std::span<const std::uint8_t>(data, static_cast<std::size_t>(size)))) {
        return false;
    }
    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (width < 0 || height < 0 || pixels > ImageLoader::MaxDecodedPixels) {
        throw std::runtime_error(context + ": the picture is " + std::to_string(width) + "x" +
                                 std::to_string(height) + " pixels, more than the " +
                                 std::to_string(ImageLoader::MaxDecodedPixels) + " this loader decodes");
    }
    return true;
}

struct DecodedRgba {
    StbPixels pixels;
    int width = 0;
    int height = 0;
};

DecodedRgba DecodeRgba(std::span<const std::uint8_t> bytes, const std::string& context)
{
    DecodedRgba decoded;
    const auto size = static_cast<int>(bytes.size());
    if (!HeaderSizeWithinLimit(bytes.data(), size, context)) {
        return decoded;
    }
    int channels = 0;
    decoded.pixels.reset(stbi_load_from_memory(bytes.data(), size, &decoded.width, &decoded.height, &channels, 4));
    return decoded;
}

ImageData CopyDecoded(DecodedRgba decoded, const std::string& context)
{
    if (!decoded.pixels) {
        throw std::runtime_error(StbFailure(context));
    }
    const std::uint64_t byteCount = PixelByteCount(decoded.width, decoded.height);
    ImageData image = ColorImage(decoded.width, decoded.height);
    std::memcpy(image.pixels.data(), decoded.pixels.get(), static_cast<std::size_t>(byteCount));
    return image;
}

struct CropRectangle {
    int x;
    int y;
    int width;
    int height;
};

struct SampleAxis {
    int first;
    int second;
    double fraction;
};

SampleAxis SampleAt(int index, int targetExtent, int cropStart, int cropExtent)
{
    const double last = static_cast<double>(cropStart + cropExtent - 1);
    double position = (index + 0.5) * cropExtent / targetExtent + cropStart - 0.5;
    position = std::clamp(position, static_cast<double>(cropStart), last);
    const int first = static_cast<int>(std::floor(position));
    return SampleAxis{first, std::min(first + 1, cropStart + cropExtent - 1), position - first};
}

ImageData ResizeRegion(const std::uint8_t* pixels, int sourceWidth, int sourceHeight, CropRectangle crop,
                       int targetWidth, int targetHeight)
{
    ValidateRgba(pixels, sourceWidth, sourceHeight);
    ValidateTargetSize(targetWidth, targetHeight);
    if (crop.x < 0 || crop.y < 0 || crop.width < 1 || crop.height < 1 || crop.x > sourceWidth - crop.width ||
        crop.y > sourceHeight - crop.height) {
        throw std::invalid_argument("ImageLoader: crop rectangle lies outside the source image");
    }
    ImageData image = ColorImage(targetWidth, targetHeight);
    const bool whole = crop.x == 0 && crop.y == 0 && crop.width == sourceWidth && crop.height == sourceHeight;
    if (whole && targetWidth == sourceWidth && targetHeight == sourceHeight) {
        std::memcpy(image.pixels.data(), pixels, image.pixels.size());
        return image;
    }
    const auto stride = static_cast<std::size_t>(sourceWidth) * 4;
    const auto at = [&](int x, int y, int channel) {
        return static_cast<double>(pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4 +
                                          static_cast<std::size_t>(channel)]);
    };
    std::uint8_t* out = image.pixels.data();
    for (int i = 0; i < targetHeight; ++i) {
        const SampleAxis row = SampleAt(i, targetHeight, crop.y, crop.height);
        for (int j = 0; j < targetWidth; ++j) {
            const SampleAxis column = SampleAt(j, targetWidth, crop.x, crop.width);
            for (int c = 0; c < 4; ++c) {
                const double top = at(column.first, row.first, c) +
                                   (at(column.second, row.first, c) - at(column.first, row.first, c)) * column.fraction;
                const double bottom =
                    at(column.first, row.second, c) +
                    (at(column.second, row.second, c) - at(column.first, row.second, c)) * column.fraction;
                const double value = std::round(top + (bottom - top) * row.fraction);
                *out++ = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
            }
        }
    }
    return image;
}

// The encoders' write callback: runs inside C code, so it must not throw.
void AppendEncodedBytes(void* context, void* data, int size)
{
    auto* sink = static_cast<EncodedBytesSink*>(context);
    if (sink->failed || data == nullptr || size <= 0) {
        return;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    try {
        sink->bytes.insert(sink->bytes.end(), bytes, bytes + size);
    } catch (...) {
        sink->failed = true;
    }
}

// False when the encoder reported failure.
bool EncodePngInto(EncodedBytesSink& sink, const std::uint8_t* pixels, int width, int height)
{
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(pixels, width * 4, width, height, 4, &length);
    if (png == nullptr) {
        return false;
    }
    AppendEncodedBytes(&sink, png, length);
    std::free(png);
    return true;
}

bool EncodeJpegInto(EncodedBytesSink& sink, const std::uint8_t* pixels, int width, int height, int quality)
{
    return stbi_write_jpg_to_func(AppendEncodedBytes, &sink, width, height, 4, pixels, quality) != 0;
}

// Writes "<path>.tmp" and renames it over the file, so a failure or a crash
// never leaves a half-written picture in its place.
void WriteWholeFileNative(const std::string& path, const std::vector<std::uint8_t>& bytes,
                          const std::string& errorMessage)
{
    if (!TryPathFromUtf8(path)) {
        throw std::runtime_error(errorMessage);
    }
    try {
        SaveFileStream file(path, System::IO::FileMode::Create, System::IO::FileAccess::Write,
                            System::IO::FileShare::None);
        std::size_t written = 0;
        while (written < bytes.size()) {
            const int chunk = static_cast<int>(std::min<std::size_t>(bytes.size() - written, INT_MAX));
            file.Write(bytes.data() + written, 0, chunk);
            written += static_cast<std::size_t>(chunk);
        }
        file.Close();
    } catch (const std::exception&) {
        throw std::runtime_error(errorMessage);
    }
}

std::vector<std::uint8_t> ReadPictureFile(const std::string& path)
{
    const std::string failure = "Failed to load image: " + path;
    const std::optional<std::filesystem::path> native = TryPathFromUtf8(path);
    std::error_code error;
    if (!native || !std::filesystem::is_regular_file(*native, error)) {
        throw std::runtime_error(failure);
    }
    std::ifstream file(*native, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 1) {
        throw std::runtime_error(failure);
    }
    if (static_cast<std::uint64_t>(size) > ImageLoader::MaxEncodedBytes) {
        throw std::runtime_error(failure + ": the file is 2 GiB or larger");
    }
    std::vector<std::uint8_t> content(static_cast<std::size_t>(size));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(content.data()), size);
    if (!file) {
        throw std::runtime_error(failure);
    }
    return content;
}

}  // namespace

ImageData ImageLoader::Load(const std::string& path)
{
    const std::vector<std::uint8_t> content = ReadPictureFile(path);
    const std::string context = "Failed to load image: " + path;
    return CopyDecoded(DecodeRgba(content, context), context);
}

std::optional<ImageLoader::PictureSize> ImageLoader::ReadHeaderSize(const std::uint8_t* data, std::uint64_t size)
{
    PictureSize picture;
    int channels = 0;
    if (data == nullptr || size == 0 || size > MaxEncodedBytes ||
        stbi_info_from_memory(data, static_cast<int>(size), &picture.width, &picture.height, &channels) == 0) {
        return std::nullopt;
    }
    return picture;
}

ImageData ImageLoader::LoadFromMemory(const std::uint8_t* data, std::uint64_t size)
{
    if (data == nullptr || size == 0) {
        throw std::invalid_argument("ImageLoader::LoadFromMemory: buffer must not be empty");
    }
    if (size > MaxEncodedBytes) {
        throw std::invalid_argument("ImageLoader::LoadFromMemory: buffer is too large");
    }
    const std::string context = "Failed to load image from memory";
    const std::span<const std::uint8_t> given(data, static_cast<std::size_t>(size));
    const std::vector<std::uint8_t> withoutGap = WithoutBitmapPixelGap(given);
    const std::span<const std::uint8_t> bytes = withoutGap.empty() ? given : std::span<const std::uint8_t>(withoutGap);
    DecodedRgba decoded = DecodeRgba(bytes, context);
    if (!decoded.pixels && IsDeviceIndependentBitmap(bytes)) {
        decoded = DecodeRgba(WithBitmapFileHeader(bytes), context);
    }
    return CopyDecoded(std::move(decoded), context);
}

std::optional<ImageData> ImageLoader::LoadSixteenBitPngFromMemory(const std::uint8_t* data, std::uint64_t size)
{
    if (data == nullptr || size < 8 || size > MaxEncodedBytes ||
        !IsPngSignature(std::span<const std::uint8_t>(data, 8))) {
        return std::nullopt;
    }
    const auto length = static_cast<int>(size);
    if (stbi_is_16_bit_from_memory(data, length) == 0) {
        return std::nullopt;
    }
    const std::string context = "Failed to load a 16-bit PNG from memory";
    int width = 0;
    int height = 0;
    int channels = 0;
    StbPixels16 decoded;
    if (HeaderSizeWithinLimit(data, length, context)) {
        decoded.reset(stbi_load_16_from_memory(data, length, &width, &height, &channels, 4));
    }
    if (!decoded) {
        throw std::runtime_error(StbFailure(context));
    }
    const std::uint64_t valueCount = PixelByteCount(width, height);
    ImageData image;
    image.width = width;
    image.height = height;
    image.levelCount = 1;
    image.format = static_cast<std::int32_t>(SurfaceFormat::Rgba64);
    image.pixels.resize(static_cast<std::size_t>(valueCount) * 2);
    for (std::size_t i = 0; i < valueCount; ++i) {
        const stbi_us value = decoded.get()[i];
        image.pixels[2 * i] = static_cast<std::uint8_t>(value & 0xFF);
        image.pixels[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    return image;
}

ImageData ImageLoader::ResizeRgba(const std::uint8_t* pixels, int sourceWidth, int sourceHeight, int targetWidth,
                                  int targetHeight, bool crop)
{
    ValidateRgba(pixels, sourceWidth, sourceHeight);
    ValidateTargetSize(targetWidth, targetHeight);
    const double scaleX = static_cast<double>(targetWidth) / sourceWidth;
    const double scaleY = static_cast<double>(targetHeight) / sourceHeight;
    if (!crop) {
        const double scale = sourceWidth > sourceHeight ? scaleX : scaleY;
        const auto width = static_cast<int>(sourceWidth * scale);
        const auto height = static_cast<int>(sourceHeight * scale);
        return ResizeRegion(pixels, sourceWidth, sourceHeight, CropRectangle{0, 0, sourceWidth, sourceHeight}, width,
                            height);
    }
    CropRectangle region{0, 0, sourceWidth, sourceHeight};
    if (scaleX >= scaleY) {
        region.height = static_cast<int>(targetHeight / scaleX);
        region.y = sourceHeight / 2 - static_cast<int>(0.5 * targetHeight / scaleX);
    } else {
        region.width = static_cast<int>(targetWidth / scaleY);
        region.x = sourceWidth / 2 - static_cast<int>(0.5 * targetWidth / scaleY);
    }
    region.width = std::max(region.width, 1);
    region.height = std::max(region.height, 1);
    region.x = std::min(region.x, sourceWidth - region.width);
    region.y = std::min(region.y, sourceHeight - region.height);
    return ResizeRegion(pixels, sourceWidth, sourceHeight, region, targetWidth, targetHeight);
}

ImageData ImageLoader::ResizeRgbaForXnaSave(const std::uint8_t* pixels, int sourceWidth, int sourceHeight,
                                            int targetWidth, int targetHeight)
{
    ValidateRgba(pixels, sourceWidth, sourceHeight);
    ValidateTargetSize(targetWidth, targetHeight);
    ImageData image = ColorImage(targetWidth, targetHeight);
    std::uint8_t* out = image.pixels.data();
    for (std::int64_t i = 0; i < targetHeight; ++i) {
        const std::int64_t row = i * sourceHeight / targetHeight;
        for (std::int64_t j = 0; j < targetWidth; ++j) {
            const std::int64_t column = j * sourceWidth / targetWidth;
            std::memcpy(out, pixels + (row * sourceWidth + column) * 4, 4);
            out += 4;
        }
    }
    return image;
}

namespace {

template <class Encode>
std::vector<std::uint8_t> EncodeAtSize(const std::uint8_t* pixels, int sourceWidth, int sourceHeight,
                                       int targetWidth, int targetHeight, const char* failure, Encode encode)
{
    ValidateRgba(pixels, sourceWidth, sourceHeight);
    ValidateTargetSize(targetWidth, targetHeight);
    EncodedBytesSink sink;
    bool encoded = false;
    if (targetWidth == sourceWidth && targetHeight == sourceHeight) {
        encoded = encode(sink, pixels, sourceWidth, sourceHeight);
    } else {
        const ImageData resized = ResizeRegion(pixels, sourceWidth, sourceHeight,
                                               CropRectangle{0, 0, sourceWidth, sourceHeight}, targetWidth,
                                               targetHeight);
        encoded = encode(sink, resized.pixels.data(), targetWidth, targetHeight);
    }
    if (sink.failed) {
        throw std::bad_alloc();
    }
    if (!encoded || sink.bytes.empty()) {
        throw std::runtime_error(failure);
    }
    return std::move(sink.bytes);
}

template <class Encode>
void SaveEncoded(const std::uint8_t* pixels, int width, int height, const std::string& message, Encode encode,
                 const std::string& path)
{
    ValidateRgba(pixels, width, height);
    EncodedBytesSink sink;
    if (!encode(sink, pixels, width, height) || sink.failed || sink.bytes.empty()) {
        throw std::runtime_error(message);
    }
    WriteWholeFileNative(path, sink.bytes, message);
}

}  // namespace

std::vector<std::uint8_t> ImageLoader::EncodePng(const std::uint8_t* pixels, int sourceWidth, int sourceHeight,
                                                 int targetWidth, int targetHeight)
{
    return EncodeAtSize(pixels, sourceWidth, sourceHeight, targetWidth, targetHeight,
                        "ImageLoader: PNG encoding failed", EncodePngInto);
}

std::vector<std::uint8_t> ImageLoader::EncodeJpeg(const std::uint8_t* pixels, int sourceWidth, int sourceHeight,
                                                  int targetWidth, int targetHeight, int quality)
{
    return EncodeAtSize(pixels, sourceWidth, sourceHeight, targetWidth, targetHeight,
                        "ImageLoader: JPEG encoding failed",
                        [quality](EncodedBytesSink& sink, const std::uint8_t* data, int width, int height) {
                            return EncodeJpegInto(sink, data, width, height, quality);
                        });
}

void ImageLoader::SavePng(const std::uint8_t* pixels, int width, int height, const std::string& path)
{
    SaveEncoded(pixels, width, height, "ImageLoader: failed to save PNG: " + path, EncodePngInto, path);
}

void ImageLoader::SaveJpeg(const std::uint8_t* pixels, int width, int height, const std::string& path, int quality)
{
    SaveEncoded(
        pixels, width, height, "ImageLoader: failed to save JPEG: " + path,
        [quality](EncodedBytesSink& sink, const std::uint8_t* data, int w, int h) {
            return EncodeJpegInto(sink, data, w, h, quality);
        },
        path);
}

}  // namespace VRA::Internal::Graphics
