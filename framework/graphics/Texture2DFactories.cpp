#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureChecks.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

int FullChainLength(int width, int height)
{
    return MipLevelCount(true, width, height);
}

std::size_t RgbaLevelBytes(int width, int height, int level)
{
    return static_cast<std::size_t>(std::max(1, width >> level)) *
           static_cast<std::size_t>(std::max(1, height >> level)) * 4;
}

void ValidateRgbaChain(int width, int height, const std::vector<Texture2D::PixelBuffer>& levels)
{
    const auto count = static_cast<int>(levels.size());
    if (count != 1 && count != FullChainLength(width, height)) {
        throw System::ArgumentException(
            "Texture2D::FromStream: decoded mip chain must contain level zero or every level");
    }
    for (int level = 0; level < count; ++level) {
        if (levels[static_cast<std::size_t>(level)].size() != RgbaLevelBytes(width, height, level)) {
            throw System::ArgumentException("Texture2D::FromStream: decoded RGBA mip level has the wrong byte count");
        }
    }
}

ImageData ColorImage(int width, int height, Texture2D::PixelBuffer pixels, int levelCount)
{
    ImageData image;
    image.width = width;
    image.height = height;
    image.pixels = std::move(pixels);
    image.levelCount = levelCount;
    image.format = static_cast<std::int32_t>(SurfaceFormat::Color);
    return image;
}

}  // namespace

Texture2D::Texture2D(OnDevice, GraphicsDevice* device, int width, int height, SurfaceFormat format, int levelCount)
    : Texture(device != nullptr ? DeferResourceCreated(device) : nullptr), width_(width), height_(height)
{
    setFormatInternal(format);
    setLevelCountInternal(levelCount);
}

Texture2D Texture2D::MakeTextureFromMipPixels(GraphicsDevice& device, int width, int height,
                                              std::vector<PixelBuffer>&& levels)
{
    const Lease lease = LeaseRendererContext(&device);
    ValidateTextureSizeForProfileEXT(device, width, height);
    ValidateTextureDimensionEXT(device, width, height);
    ValidateRgbaChain(width, height, levels);

    const auto levelCount = static_cast<int>(levels.size());
    ImageData image = ColorImage(width, height, std::move(levels.front()), levelCount);
    std::shared_ptr<TextureRenderer> renderer = device.RequireRenderer().CreateTexture(image);

    Texture2D texture(OnDevice{}, &device, width, height, SurfaceFormat::Color, levelCount);
    texture.textureRenderer_ = std::move(renderer);
    texture.cpuPixels_ = std::make_shared<PixelBuffer>(std::move(image.pixels));
    if (texture.textureRenderer_) {
        texture.textureRenderer_->ShareCpuPixels(texture.cpuPixels_);
    }
    if (levelCount > 1) {
        texture.mipPixels_ = std::make_shared<std::vector<PixelBuffer>>();
        texture.mipPixels_->reserve(static_cast<std::size_t>(levelCount - 1));
        for (int level = 1; level < levelCount; ++level) {
            texture.mipPixels_->push_back(std::move(levels[static_cast<std::size_t>(level)]));
            if (texture.textureRenderer_) {
                const PixelBuffer& pixels = texture.mipPixels_->back();
                texture.textureRenderer_->UpdatePixelsLevel(level, pixels.data(), std::max(1, width >> level),
                                                            std::max(1, height >> level), pixels.size());
            }
        }
    }
    texture.MaybeFreeCpuPixels();
    PublishResourceCreated(texture);
    return texture;
}

Texture2D Texture2D::MakeTextureFromPixels(GraphicsDevice& device, int width, int height, PixelBuffer&& pixels)
{
    std::vector<PixelBuffer> levels;
    levels.push_back(std::move(pixels));
    return MakeTextureFromMipPixels(device, width, height, std::move(levels));
}

Texture2D Texture2D::MakeCompressedTextureFromMipBlocks(GraphicsDevice& device, int width, int height,
                                                        SurfaceFormat format, std::vector<PixelBuffer>&& levels)
{
    if (levels.empty()) {
        throw System::ArgumentException(
            "Texture2D::FromStream: decoded compressed mip chain must contain at least level zero");
    }
    Texture2D texture(device, width, height, levels.size() > 1, format);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const PixelBuffer& bytes = levels[level];
        const auto byteCount = static_cast<int>(std::min<std::size_t>(bytes.size(), 2147483647));
        const auto levelIndex = static_cast<int>(level);
        texture.SetData(levelIndex, nullptr, bytes.empty() ? nullptr : bytes.data(), 0, byteCount);
    }
    return texture;
}

Texture2D Texture2D::CreateFromPixels(GraphicsDevice& device, int width, int height, const PixelBuffer& pixels)
{
    const Lease lease = LeaseRendererContext(&device);
    // The renderer reads a whole level from the buffer.
    ValidateTextureSizeForProfileEXT(device, width, height);
    ValidateTextureDimensionEXT(device, width, height);
    if (pixels.size() != RgbaLevelBytes(width, height, 0)) {
        throw System::ArgumentException("Texture2D::CreateFromPixels: pixels must hold width x height RGBA texels",
                                        "pixels");
    }
    ImageData image = ColorImage(width, height, pixels, 1);

    Texture2D texture(OnDevice{}, nullptr, width, height, SurfaceFormat::Color, 1);
    texture.BindDeviceUnregisteredInternal(&device);
    texture.textureRenderer_ = device.RequireRenderer().CreateTexture(image);
    texture.cpuPixels_ = std::make_shared<PixelBuffer>(std::move(image.pixels));
    if (texture.textureRenderer_) {
        texture.textureRenderer_->ShareCpuPixels(texture.cpuPixels_);
    }
    texture.MaybeFreeCpuPixels();
    return texture;
}

Texture2D Texture2D::ReconstructFromCache(GraphicsDevice& device, int width, int height, SurfaceFormat format,
                                          int levelCount, std::shared_ptr<TextureRenderer> renderer,
                                          std::shared_ptr<PixelBuffer> cpuPixels)
{
    Texture2D texture(OnDevice{}, &device, width, height, format, levelCount);
    texture.textureRenderer_ = std::move(renderer);
    texture.cpuPixels_ = std::move(cpuPixels);
    PublishResourceCreated(texture);
    return texture;
}

Texture2D Texture2D::CreateWithRendererForTests(int width, int height, std::shared_ptr<TextureRenderer> renderer)
{
    Texture2D texture(OnDevice{}, nullptr, width, height, SurfaceFormat::Color, 1);
    texture.textureRenderer_ = std::move(renderer);
    return texture;
}

Texture2D Texture2D::CreateCpuOnlyForTests(int width, int height, SurfaceFormat format,
                                           const std::vector<Color>& colors)
{
    Texture2D texture(OnDevice{}, nullptr, width, height, format, 1);
    texture.cpuPixels_ = std::make_shared<PixelBuffer>(ColorsToRgba(colors.data(), colors.size()));
    return texture;
}

}  // namespace Microsoft::Xna::Framework::Graphics
