#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureChecks.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cstring>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

constexpr const char* kReadName = "Texture2D::GetData";
constexpr const char* kWriteName = "Texture2D::SetData";
constexpr const char* kBlockStorageRefusal =
    "Texture2D: block-compressed transfer storage is not enabled by this format phase";

struct LevelSize {
    int width;
    int height;
};

// The region a transfer covers: a rectangle or the whole level.
struct TransferRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

LevelSize SizeOfLevel(int width, int height, int level)
{
    return {std::max(1, width >> level), std::max(1, height >> level)};
}

// Tested without forming a sum, so nothing overflows.
bool RectangleInsideLevel(const Rectangle& rect, LevelSize size)
{
    return rect.X >= 0 && rect.Y >= 0 && rect.Width > 0 && rect.Height > 0 && rect.Width <= size.width &&
           rect.Height <= size.height && rect.X <= size.width - rect.Width && rect.Y <= size.height - rect.Height;
}

TransferRegion RegionOf(const Rectangle* rect, LevelSize size)
{
    return rect == nullptr ? TransferRegion{0, 0, size.width, size.height}
                           : TransferRegion{rect->X, rect->Y, rect->Width, rect->Height};
}

TransferRegion CheckedTextureRegion(const std::string& name, const Rectangle* rect, LevelSize size)
{
    if (rect != nullptr && !RectangleInsideLevel(*rect, size)) {
        throw System::ArgumentException(name + ": rectangle out of texture bounds", "rect");
    }
    return RegionOf(rect, size);
}

void validateTransferWindow(const std::string& name, int startIndex, int elementCount, std::int64_t required)
{
    if (startIndex < 0) {
        throw System::ArgumentOutOfRangeException("dataIndex");
    }
    if (elementCount <= 0 || static_cast<std::int64_t>(startIndex) + elementCount > 2147483647LL) {
        throw System::ArgumentOutOfRangeException("elementCount");
    }
    if (required != 0 && elementCount != required) {
        throw System::ArgumentException(name + ": total data size does not match the requested region");
    }
}

void validateMipLevel(const std::string& name, int level, int levelCount)
{
    if (level < 0 || level >= levelCount) {
        throw System::InvalidOperationException(name + ": level " + std::to_string(level) +
                                                " must be in [0, LevelCount " + std::to_string(levelCount) + ")");
    }
}

bool ElementWidthFits(int elementWidth, int texelSize)
{
    return elementWidth > 0 && elementWidth <= texelSize && texelSize % elementWidth == 0;
}

std::int64_t ValidatedRequestedTexelCount(const std::string& name, int width, int height, int level, int levelCount,
                                          const Rectangle* rect)
{
    validateMipLevel(name, level, levelCount);
    const TransferRegion region = CheckedTextureRegion(name, rect, SizeOfLevel(width, height, level));
    return static_cast<std::int64_t>(region.width) * region.height;
}

std::int64_t ValidatedRequestedElementCount(const std::string& name, int width, int height, int level,
                                            int levelCount, const Rectangle* rect, SurfaceFormat format,
                                            int elementWidth)
{
    const int texelSize = Texture::GetFormatSizeEXT(format);
    if (Texture::GetBlockSizeSquaredEXT(format) != 1 || !ElementWidthFits(elementWidth, texelSize)) {
        throw System::ArgumentException(name + ": element width does not divide the uncompressed texture format");
    }
    const std::int64_t texels = ValidatedRequestedTexelCount(name, width, height, level, levelCount, rect);
    return texels * texelSize / elementWidth;
}

// Block rectangles must cover whole blocks, except where they reach the far edge of the level.
TransferRegion CheckedBlockRegion(const std::string& name, const Rectangle* rect, LevelSize size)
{
    if (rect == nullptr) {
        return RegionOf(rect, size);
    }
    if (!RectangleInsideLevel(*rect, size)) {
        throw System::ArgumentException(name + ": compressed rectangle must be within bounds", "rect");
    }
    const bool widthAligned = rect->Width % 4 == 0 || rect->X == size.width - rect->Width;
    const bool heightAligned = rect->Height % 4 == 0 || rect->Y == size.height - rect->Height;
    if (rect->X % 4 != 0 || rect->Y % 4 != 0 || !widthAligned || !heightAligned) {
        throw System::ArgumentException(name + ": compressed rectangle must be block-aligned", "rect");
    }
    return RegionOf(rect, size);
}

std::int64_t BlockBytes(int width, int height, int blockSize)
{
    return static_cast<std::int64_t>((width + 3) / 4) * ((height + 3) / 4) * blockSize;
}

bool IsFullLevel(const TransferRegion& region, LevelSize size)
{
    return region.x == 0 && region.y == 0 && region.width == size.width && region.height == size.height;
}

}  // namespace

void Texture2D::ValidateCopyArgumentsEXT(const std::string& name, bool writing, int level, const void* data,
                                         int startIndex, int elementCount) const
{
    ValidateTransferPrelude(name, writing, level, data, startIndex, elementCount);
}

const Texture2D::PixelBuffer* Texture2D::getMipBufferConst(int level) const
{
    validateMipLevel(kReadName, level, getLevelCountProperty());
    if (level == 0) {
        return cpuPixels_ && !cpuPixels_->empty() ? cpuPixels_.get() : nullptr;
    }
    const auto index = static_cast<std::size_t>(level - 1);
    if (mipPixels_ && mipPixels_->size() > index && !(*mipPixels_)[index].empty()) {
        return &(*mipPixels_)[index];
    }
    return nullptr;
}

Texture2D::PixelBuffer& Texture2D::getMipBuffer(int level)
{
    validateMipLevel(kWriteName, level, getLevelCountProperty());
    const LevelSize size = SizeOfLevel(width_, height_, level);
    const std::size_t bytes =
        static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * getBytesPerTexel();
    PixelBuffer* buffer = nullptr;
    if (level == 0) {
        if (!cpuPixels_) {
            cpuPixels_ = std::make_shared<PixelBuffer>();
        }
        buffer = cpuPixels_.get();
    } else {
        if (!mipPixels_) {
            mipPixels_ = std::make_shared<std::vector<PixelBuffer>>();
        }
        if (mipPixels_->size() < static_cast<std::size_t>(level)) {
            mipPixels_->resize(static_cast<std::size_t>(level));
        }
        buffer = &(*mipPixels_)[static_cast<std::size_t>(level - 1)];
    }
    if (buffer->empty()) {
        buffer->assign(bytes, 0);
    }
    return *buffer;
}

bool Texture2D::rendererMovesBlocks() const
{
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    auto* renderer = device != nullptr ? device->GetRenderer() : nullptr;
    return renderer != nullptr && renderer->IsCompressedTransferFormatEXT(static_cast<int>(getFormatProperty()));
}

void Texture2D::readRendererLevel(int level, PixelBuffer& into, const char* refusal) const
{
    const LevelSize size = SizeOfLevel(width_, height_, level);
    into.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * getBytesPerTexel(), 0);
    if (!textureRenderer_->GetData(level, 0, 0, size.width, size.height, into.data(),
                                   static_cast<int>(into.size()))) {
        throw System::NotSupportedException(refusal);
    }
}

void Texture2D::GetDataBytes(int level, const Rectangle* rect, std::uint8_t* data, int startIndex, int elementCount,
                             int elementWidth) const
{
    const Lease lease = LeaseRendererContext();
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(*this));
    }
    ValidateCopyArguments(data, startIndex, elementCount);
    ThrowIfDataTransferResourceInUseEXT(false);
    validateMipLevel(kReadName, level, getLevelCountProperty());
    if (GetBlockSizeSquaredEXT(getFormatProperty()) != 1) {
        throw System::NotSupportedException(kBlockStorageRefusal);
    }
    const int texelSize = GetFormatSizeEXT(getFormatProperty());
    if (!ElementWidthFits(elementWidth, texelSize)) {
        throw System::ArgumentException("Texture2D::GetData: element width does not divide the texture format");
    }
    const LevelSize size = SizeOfLevel(width_, height_, level);
    const TransferRegion region = CheckedTextureRegion(kReadName, rect, size);
    const std::int64_t rowBytes = static_cast<std::int64_t>(region.width) * texelSize;
    validateTransferWindow(kReadName, startIndex, elementCount, rowBytes * region.height / elementWidth);
    std::uint8_t* destination = data + static_cast<std::ptrdiff_t>(startIndex) * elementWidth;

    const PixelBuffer* cpu = rendererOwned_ ? nullptr : getMipBufferConst(level);
    if (cpu != nullptr) {
        const std::int64_t levelBytes = static_cast<std::int64_t>(size.width) * size.height * texelSize;
        if (static_cast<std::int64_t>(cpu->size()) < levelBytes) {
            throw System::NotSupportedException("Texture2D::GetData: CPU-side packed pixel storage is incomplete");
        }
        for (int row = 0; row < region.height; ++row) {
            const std::int64_t from = (static_cast<std::int64_t>(region.y + row) * size.width + region.x) * texelSize;
            std::memcpy(destination + row * rowBytes, cpu->data() + from, static_cast<std::size_t>(rowBytes));
        }
        return;
    }
    const bool rendererHasLevel =
        textureRenderer_ && (rendererOwned_ || (level > 0 && textureRenderer_->HasDefinedMipLevel(level)));
    if (!rendererHasLevel) {
        throw System::NotSupportedException(
            "Texture2D::GetData: no CPU-side packed pixel data for requested mip level");
    }
    PixelBuffer buffer(static_cast<std::size_t>(rowBytes * region.height), 0);
    if (!textureRenderer_->GetData(level, region.x, region.y, region.width, region.height, buffer.data(),
                                   static_cast<int>(buffer.size()))) {
        throw System::NotSupportedException("Texture2D::GetData: renderer cannot read the requested packed pixels");
    }
    std::memcpy(destination, buffer.data(), buffer.size());
}

void Texture2D::SetDataBytes(int level, const Rectangle* rect, const std::uint8_t* data, int startIndex,
                             int elementCount, int elementWidth)
{
    const Lease lease = LeaseRendererContext();
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(*this));
    }
    ValidateCopyArguments(data, startIndex, elementCount);
    ThrowIfDataTransferResourceInUseEXT(true);
    validateMipLevel(kWriteName, level, getLevelCountProperty());
    if (GetBlockSizeSquaredEXT(getFormatProperty()) != 1) {
        throw System::NotSupportedException(kBlockStorageRefusal);
    }
    const int texelSize = GetFormatSizeEXT(getFormatProperty());
    if (!ElementWidthFits(elementWidth, texelSize)) {
        throw System::ArgumentException("Texture2D::SetData: element width does not divide the texture format");
    }
    const LevelSize size = SizeOfLevel(width_, height_, level);
    const TransferRegion region = CheckedTextureRegion(kWriteName, rect, size);
    const std::int64_t rowBytes = static_cast<std::int64_t>(region.width) * texelSize;
    validateTransferWindow(kWriteName, startIndex, elementCount, rowBytes * region.height / elementWidth);
    writeLevelRegion(level, rect, data + static_cast<std::ptrdiff_t>(startIndex) * elementWidth,
                     {"Texture2D::SetData: renderer cannot preserve untouched target pixels",
                      "Texture2D::SetData: partial update requires CPU-side pixel storage, which was freed because "
                      "context recovery is disabled",
                      "Texture2D::SetData: renderer cannot preserve untouched generated mip pixels"});
}

void Texture2D::writeLevelRegion(int level, const Rectangle* rect, const std::uint8_t* packed,
                                 const PartialWriteRefusals& refusals)
{
    const int texelSize = GetFormatSizeEXT(getFormatProperty());
    const LevelSize size = SizeOfLevel(width_, height_, level);
    const TransferRegion region = RegionOf(rect, size);
    const std::int64_t rowBytes = static_cast<std::int64_t>(region.width) * texelSize;
    const bool fullLevel = IsFullLevel(region, size);

    if (rendererOwned_) {
        cpuPixels_.reset();
        mipPixels_.reset();
    }
    if (textureRenderer_ && !fullLevel) {
        // The renderer receives whole levels, so the untouched texels must be known first.
        if (level == 0 && !cpuPixels_) {
            if (!rendererOwned_) {
                throw System::NotSupportedException(refusals.freedCpuCopy);
            }
            auto readBack = std::make_shared<PixelBuffer>();
            readRendererLevel(0, *readBack, refusals.targetReadBack);
            cpuPixels_ = std::move(readBack);
        } else if (level > 0 && getMipBufferConst(level) == nullptr && textureRenderer_->HasDefinedMipLevel(level)) {
            PixelBuffer readBack;
            readRendererLevel(level, readBack, refusals.mipReadBack);
            getMipBuffer(level) = std::move(readBack);
        }
    }
    PixelBuffer& target = getMipBuffer(level);
    for (int row = 0; row < region.height; ++row) {
        const std::int64_t to = (static_cast<std::int64_t>(region.y + row) * size.width + region.x) * texelSize;
        std::memcpy(target.data() + to, packed + row * rowBytes, static_cast<std::size_t>(rowBytes));
    }
    uploadLevel(level);
}

void Texture2D::uploadLevel(int level)
{
    auto* contentLosable = dynamic_cast<VRA::Internal::Graphics::IContentLosable*>(this);
    if (level > 0) {
        if (!textureRenderer_) {
            return;
        }
        const LevelSize size = SizeOfLevel(width_, height_, level);
        const PixelBuffer& pixels = (*mipPixels_)[static_cast<std::size_t>(level - 1)];
        textureRenderer_->UpdatePixelsLevel(level, pixels.data(), size.width, size.height, pixels.size());
        if (rendererOwned_) {
            mipPixels_.reset();
            if (contentLosable != nullptr) {
                contentLosable->ClearContentLostEXT();
            }
        }
        return;
    }
    GraphicsDevice* device = getGraphicsDeviceProperty();
    if (textureRenderer_) {
        textureRenderer_->UpdatePixels(cpuPixels_->data(), width_ * getBytesPerTexel());
    } else if (device != nullptr) {
        ImageData image;
        image.width = width_;
        image.height = height_;
        image.pixels = *cpuPixels_;
        image.levelCount = getLevelCountProperty();
        image.format = static_cast<std::int32_t>(getFormatProperty());
        textureRenderer_ = device->RequireRenderer().CreateTexture(image);
        if (textureRenderer_) {
            textureRenderer_->ShareCpuPixels(cpuPixels_);
        }
    }
    if (rendererOwned_) {
        cpuPixels_.reset();
        if (contentLosable != nullptr) {
            contentLosable->ClearContentLostEXT();
        }
    } else {
        MaybeFreeCpuPixels();
    }
}

void Texture2D::GetCompressedDataBytes(int level, const Rectangle* rect, std::uint8_t* data, int startIndex,
                                       int elementCount) const
{
    const Lease lease = LeaseRendererContext();
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(*this));
    }
    ValidateCopyArguments(data, startIndex, elementCount);
    ThrowIfDataTransferResourceInUseEXT(false);
    validateMipLevel(kReadName, level, getLevelCountProperty());
    if (!textureRenderer_) {
        throw System::NotSupportedException("Texture2D::GetData: compressed texture has no renderer");
    }
    const TransferRegion region = CheckedBlockRegion(kReadName, rect, SizeOfLevel(width_, height_, level));
    const std::int64_t bytes = BlockBytes(region.width, region.height, GetFormatSizeEXT(getFormatProperty()));
    validateTransferWindow(kReadName, startIndex, elementCount, bytes);
    if (!textureRenderer_->GetData(level, region.x, region.y, region.width, region.height, data + startIndex,
                                   static_cast<int>(bytes))) {
        throw System::NotSupportedException(
            "Texture2D::GetData: renderer cannot read the requested compressed block bytes");
    }
}

void Texture2D::SetCompressedDataBytes(int level, const Rectangle* rect, const std::uint8_t* data, int startIndex,
                                       int elementCount)
{
    const Lease lease = LeaseRendererContext();
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(*this));
    }
    ValidateCopyArguments(data, startIndex, elementCount);
    ThrowIfDataTransferResourceInUseEXT(true);
    validateMipLevel(kWriteName, level, getLevelCountProperty());
    if (!textureRenderer_) {
        throw System::NotSupportedException("Texture2D::SetData: compressed texture has no renderer");
    }
    const LevelSize size = SizeOfLevel(width_, height_, level);
    const TransferRegion region = CheckedBlockRegion(kWriteName, rect, size);
    const int blockSize = GetFormatSizeEXT(getFormatProperty());
    const std::int64_t bytes = BlockBytes(region.width, region.height, blockSize);
    validateTransferWindow(kWriteName, startIndex, elementCount, bytes);

    PixelBuffer level0(static_cast<std::size_t>(BlockBytes(size.width, size.height, blockSize)), 0);
    const std::uint8_t* source = data + startIndex;
    if (IsFullLevel(region, size)) {
        std::memcpy(level0.data(), source, level0.size());
    } else {
        if (!textureRenderer_->GetData(level, 0, 0, size.width, size.height, level0.data(),
                                       static_cast<int>(level0.size()))) {
            throw System::NotSupportedException(
                "Texture2D::SetData: renderer cannot preserve untouched compressed block bytes");
        }
        const std::int64_t levelRowBytes = static_cast<std::int64_t>((size.width + 3) / 4) * blockSize;
        const std::int64_t rowBytes = static_cast<std::int64_t>((region.width + 3) / 4) * blockSize;
        for (int blockRow = 0; blockRow < (region.height + 3) / 4; ++blockRow) {
            const std::int64_t to = (region.y / 4 + blockRow) * levelRowBytes + (region.x / 4) * blockSize;
            std::memcpy(level0.data() + to, source + blockRow * rowBytes, static_cast<std::size_t>(rowBytes));
        }
    }
    textureRenderer_->UpdatePixelsLevel(level, level0.data(), size.width, size.height, level0.size());
}

void Texture2D::GetData(int level, const Rectangle* rect, std::uint8_t* data, int startIndex, int elementCount) const
{
    ValidateCopyArgumentsEXT(kReadName, false, level, data, startIndex, elementCount);
    if (rendererMovesBlocks()) {
        GetCompressedDataBytes(level, rect, data, startIndex, elementCount);
        return;
    }
    const std::int64_t texels =
        ValidatedRequestedTexelCount(kReadName, width_, height_, level, getLevelCountProperty(), rect);
    validateTransferWindow(kReadName, startIndex, elementCount, texels * GetFormatSizeEXT(getFormatProperty()));
    GetDataBytes(level, rect, data + startIndex, 0, static_cast<int>(texels), GetFormatSizeEXT(getFormatProperty()));
}

void Texture2D::GetData(std::uint8_t* data, int startIndex, int elementCount) const
{
    GetData(0, nullptr, data, startIndex, elementCount);
}

void Texture2D::GetData(std::uint8_t* data, int elementCount) const
{
    ValidateCopyArgumentsEXT(kReadName, false, 0, data, 0, elementCount);
    GetData(data, 0, elementCount);
}

void Texture2D::SetData(int level, const Rectangle* rect, const std::uint8_t* data, int startIndex, int elementCount)
{
    ValidateCopyArgumentsEXT(kWriteName, true, level, data, startIndex, elementCount);
    if (rendererMovesBlocks()) {
        SetCompressedDataBytes(level, rect, data, startIndex, elementCount);
        return;
    }
    const std::int64_t texels =
        ValidatedRequestedTexelCount(kWriteName, width_, height_, level, getLevelCountProperty(), rect);
    validateTransferWindow(kWriteName, startIndex, elementCount, texels * GetFormatSizeEXT(getFormatProperty()));
    SetDataBytes(level, rect, data + startIndex, 0, static_cast<int>(texels), GetFormatSizeEXT(getFormatProperty()));
}

void Texture2D::SetData(const std::uint8_t* data, int elementCount)
{
    SetData(0, nullptr, data, 0, elementCount);
}

void Texture2D::GetTrivialDataEXT(int level, const Rectangle* rect, void* data, int startIndex, int elementCount,
                                  int elementWidth) const
{
    ValidateCopyArgumentsEXT(kReadName, false, level, data, startIndex, elementCount);
    auto* bytes = static_cast<std::uint8_t*>(data);
    if (elementWidth == 1 && rendererMovesBlocks()) {
        GetCompressedDataBytes(level, rect, bytes, startIndex, elementCount);
        return;
    }
    const std::int64_t count = ValidatedRequestedElementCount(
        kReadName, width_, height_, level, getLevelCountProperty(), rect, getFormatProperty(), elementWidth);
    validateTransferWindow(kReadName, startIndex, elementCount, count);
    GetDataBytes(level, rect, bytes + static_cast<std::ptrdiff_t>(startIndex) * elementWidth, 0,
                 static_cast<int>(count), elementWidth);
}

void Texture2D::SetTrivialDataEXT(int level, const Rectangle* rect, const void* data, int startIndex,
                                  int elementCount, int elementWidth)
{
    ValidateCopyArgumentsEXT(kWriteName, true, level, data, startIndex, elementCount);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (elementWidth == 1 && rendererMovesBlocks()) {
        SetCompressedDataBytes(level, rect, bytes, startIndex, elementCount);
        return;
    }
    const std::int64_t count = ValidatedRequestedElementCount(kWriteName, width_, height_, level,
                                                              getLevelCountProperty(), rect, getFormatProperty(),
                                                              elementWidth);
    validateTransferWindow(kWriteName, startIndex, elementCount, count);
    SetDataBytes(level, rect, bytes + static_cast<std::ptrdiff_t>(startIndex) * elementWidth, 0,
                 static_cast<int>(count), elementWidth);
}

Texture2D::PixelBuffer Texture2D::readTypedBytes(int level, const Rectangle* rect, const void* data, int startIndex,
                                                 int elementCount, int elementWidth) const
{
    ValidateCopyArgumentsEXT(kReadName, false, level, data, startIndex, elementCount);
    const std::int64_t count = ValidatedRequestedElementCount(
        kReadName, width_, height_, level, getLevelCountProperty(), rect, getFormatProperty(), elementWidth);
    validateTransferWindow(kReadName, startIndex, elementCount, count);
    PixelBuffer bytes(static_cast<std::size_t>(count * elementWidth), 0);
    GetDataBytes(level, rect, bytes.data(), 0, static_cast<int>(count), elementWidth);
    return bytes;
}

int Texture2D::validateTypedWrite(int level, const Rectangle* rect, const void* data, int startIndex, int elementCount,
                                  int elementWidth)
{
    ValidateCopyArgumentsEXT(kWriteName, true, level, data, startIndex, elementCount);
    const std::int64_t count = ValidatedRequestedElementCount(kWriteName, width_, height_, level,
                                                              getLevelCountProperty(), rect, getFormatProperty(),
                                                              elementWidth);
    validateTransferWindow(kWriteName, startIndex, elementCount, count);
    return static_cast<int>(count);
}

namespace {

using ColorBytes = VRA::Internal::Graphics::TextureElementBytes<Color>;

TransferTrace ColorTrace(const char* overload, LevelSize size, int level, const TransferRegion& region, int startIndex,
                         int elementCount, const char* source)
{
    return {overload,     size.width,   size.height, level, region.x, region.y, region.width, region.height,
            startIndex,   elementCount, region.width * region.height, source};
}

}  // namespace

void Texture2D::GetData(Color* data, int elementCount) const
{
    GetData(data, 0, elementCount);
}

void Texture2D::GetData(Color* data, int startIndex, int elementCount) const
{
    const Lease lease = LeaseRendererContext();
    ValidateCopyArgumentsEXT(kReadName, false, 0, data, startIndex, elementCount);
    if (GetFormatSizeEXT(getFormatProperty()) != 4) {
        const PixelBuffer bytes = readTypedBytes(0, nullptr, data, startIndex, elementCount, ColorBytes::Width);
        RgbaToColors(bytes.data(), bytes.size() / 4, data + startIndex);
        return;
    }
    readColorLevelZero(data, startIndex, elementCount);
}

void Texture2D::readColorLevelZero(Color* data, int startIndex, int elementCount) const
{
    const std::int64_t texels = static_cast<std::int64_t>(width_) * height_;
    validateTransferWindow(kReadName, startIndex, elementCount, texels);
    const LevelSize size{width_, height_};
    const TransferRegion whole{0, 0, width_, height_};
    const auto byteCount = static_cast<std::size_t>(texels * 4);
    if (rendererOwned_ && textureRenderer_) {
        traceTransfer(ColorTrace("whole-level(gpu)", size, 0, whole, startIndex, elementCount, "renderer"));
        PixelBuffer buffer(byteCount, 0);
        if (textureRenderer_->GetData(0, 0, 0, width_, height_, buffer.data(), static_cast<int>(byteCount))) {
            RgbaToColors(buffer.data(), static_cast<std::size_t>(texels), data + startIndex);
            return;
        }
        if (!cpuPixels_ || cpuPixels_->empty()) {
            throw System::NotSupportedException("Texture2D::GetData: this graphics renderer cannot read a render "
                                                "target's colour attachment back to the CPU");
        }
    }
    if (!cpuPixels_ || cpuPixels_->size() < byteCount) {
        throw System::NotSupportedException("Texture2D::GetData: no CPU-side pixel data available");
    }
    traceTransfer(ColorTrace("whole-level(cpu)", size, 0, whole, startIndex, elementCount, "cpuPixels_"));
    RgbaToColors(cpuPixels_->data(), static_cast<std::size_t>(texels), data + startIndex);
}

void Texture2D::GetData(int level, const Rectangle* rect, Color* data, int startIndex, int elementCount) const
{
    const Lease lease = LeaseRendererContext();
    ValidateCopyArgumentsEXT(kReadName, false, level, data, startIndex, elementCount);
    if (GetFormatSizeEXT(getFormatProperty()) != 4) {
        const PixelBuffer bytes = readTypedBytes(level, rect, data, startIndex, elementCount, ColorBytes::Width);
        RgbaToColors(bytes.data(), bytes.size() / 4, data + startIndex);
        return;
    }
    if (level == 0 && rect == nullptr) {
        readColorLevelZero(data, startIndex, elementCount);
        return;
    }
    const LevelSize size = SizeOfLevel(width_, height_, level);
    const PixelBuffer* cpu = rendererOwned_ ? nullptr : getMipBufferConst(level);
    const bool definedMip = level > 0 && textureRenderer_ && textureRenderer_->HasDefinedMipLevel(level);
    if (cpu == nullptr && !(textureRenderer_ && (rendererOwned_ || definedMip))) {
        throw System::NotSupportedException("Texture2D::GetData: no CPU-side pixel data for requested mip level");
    }
    const TransferRegion region = CheckedTextureRegion(kReadName, rect, size);
    validateTransferWindow(kReadName, startIndex, elementCount,
                           static_cast<std::int64_t>(region.width) * region.height);
    Color* destination = data + startIndex;
    if (cpu != nullptr) {
        // A copy shorter than its level (stored by an older writer) is never read past its end.
        if (cpu->size() < static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4) {
            throw System::NotSupportedException("Texture2D::GetData: CPU-side packed pixel storage is incomplete");
        }
        traceTransfer(ColorTrace("rectangle(cpu)", size, level, region, startIndex, elementCount, "mipShadow"));
        for (int row = 0; row < region.height; ++row) {
            const std::size_t from = (static_cast<std::size_t>(region.y + row) * size.width + region.x) * 4;
            RgbaToColors(cpu->data() + from, static_cast<std::size_t>(region.width),
                         destination + static_cast<std::ptrdiff_t>(row) * region.width);
        }
        return;
    }
    traceTransfer(ColorTrace(definedMip ? "rectangle(defined-mip)" : "rectangle(gpu)", size, level, region, startIndex,
                             elementCount, "renderer"));
    const auto byteCount = static_cast<std::size_t>(region.width) * static_cast<std::size_t>(region.height) * 4;
    PixelBuffer buffer(byteCount, 0);
    if (!textureRenderer_->GetData(level, region.x, region.y, region.width, region.height, buffer.data(),
                                   static_cast<int>(byteCount))) {
        throw System::NotSupportedException("Texture2D::GetData: this graphics renderer cannot read the requested "
                                            "renderer-owned mip pixels back to the CPU");
    }
    RgbaToColors(buffer.data(), byteCount / 4, destination);
}

void Texture2D::SetData(const Color* data, int elementCount)
{
    const Lease lease = LeaseRendererContext();
    ValidateCopyArgumentsEXT(kWriteName, true, 0, data, 0, elementCount);
    if (GetFormatSizeEXT(getFormatProperty()) != 4) {
        SetData(0, nullptr, data, 0, elementCount);
        return;
    }
    const std::int64_t texels = static_cast<std::int64_t>(width_) * height_;
    validateTransferWindow(kWriteName, 0, elementCount, texels);
    auto pixels = std::make_shared<PixelBuffer>(ColorsToRgba(data, static_cast<std::size_t>(texels)));
    GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device == nullptr) {
        // Without a device the CPU copy is the texture's only storage.
        cpuPixels_ = std::move(pixels);
        return;
    }
    auto* contentLosable = dynamic_cast<VRA::Internal::Graphics::IContentLosable*>(this);
    if (textureRenderer_ && rendererOwned_) {
        textureRenderer_->UpdatePixels(pixels->data(), width_ * 4);
        cpuPixels_.reset();
        mipPixels_.reset();
        if (contentLosable != nullptr) {
            contentLosable->ClearContentLostEXT();
        }
        return;
    }
    if (textureRenderer_ && getLevelCountProperty() == 1 && textureRenderer_.use_count() == 1) {
        textureRenderer_->UpdatePixels(pixels->data(), width_ * 4);
    } else {
        ImageData image;
        image.width = width_;
        image.height = height_;
        image.pixels = *pixels;
        image.levelCount = getLevelCountProperty();
        image.format = static_cast<std::int32_t>(getFormatProperty());
        textureRenderer_ = device->RequireRenderer().CreateTexture(image);
    }
    cpuPixels_ = std::move(pixels);
    if (textureRenderer_) {
        textureRenderer_->ShareCpuPixels(cpuPixels_);
    }
    MaybeFreeCpuPixels();
}

void Texture2D::SetData(int level, const Rectangle* rect, const Color* data, int startIndex, int elementCount)
{
    const Lease lease = LeaseRendererContext();
    ValidateCopyArgumentsEXT(kWriteName, true, level, data, startIndex, elementCount);
    if (GetFormatSizeEXT(getFormatProperty()) != 4) {
        const int count = validateTypedWrite(level, rect, data, startIndex, elementCount, ColorBytes::Width);
        const PixelBuffer bytes = ColorsToRgba(data + startIndex, static_cast<std::size_t>(count));
        SetDataBytes(level, rect, bytes.data(), 0, count, ColorBytes::Width);
        return;
    }
    const TransferRegion region = CheckedTextureRegion(kWriteName, rect, SizeOfLevel(width_, height_, level));
    const std::int64_t texels = static_cast<std::int64_t>(region.width) * region.height;
    validateTransferWindow(kWriteName, startIndex, elementCount, texels);
    const PixelBuffer bytes = ColorsToRgba(data + startIndex, static_cast<std::size_t>(texels));
    writeLevelRegion(level, rect, bytes.data(),
                     {"Texture2D::SetData: this graphics renderer cannot preserve untouched render-target pixels for "
                      "a partial update",
                      "Texture2D::SetData: partial update requires CPU-side pixel storage, which was freed because "
                      "context recovery is disabled (see GraphicsDevice::SetContextRecoveryEnabled); update the full "
                      "level via SetData(Color*, int) instead",
                      "Texture2D::SetData: this graphics renderer cannot preserve untouched generated mip pixels for a "
                      "partial update"});
}

}  // namespace Microsoft::Xna::Framework::Graphics
