#include "framework/graphics/IndexBuffer.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/BufferLimits.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IIndexBufferRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cstring>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

std::size_t WidthOf(IndexElementSize size)
{
    return size == IndexElementSize::ThirtyTwoBits ? 4 : 2;
}

void ThrowIfIndexCountNotPositive(int indexCount)
{
    if (indexCount <= 0) {
        throw System::ArgumentOutOfRangeException("indexCount", "Resource size must be greater than zero.");
    }
}

}  // namespace

IndexBuffer::IndexBuffer(GraphicsDevice& device, int indexCount)
    : IndexBuffer(device, IndexElementSize::SixteenBits, indexCount, BufferUsage::None, true)
{
}

IndexBuffer::IndexBuffer(GraphicsDevice& device, IndexElementSize elementSize, int indexCount, BufferUsage usage)
    : IndexBuffer(device, elementSize, indexCount, usage, true)
{
}

IndexBuffer::IndexBuffer(GraphicsDevice& device, const System::Type& indexType, int indexCount, BufferUsage usage)
    : IndexBuffer(device, ElementSizeOf(indexType, indexCount), indexCount, usage, true)
{
}

IndexBuffer::IndexBuffer(DynamicTag, GraphicsDevice& device, IndexElementSize elementSize, int indexCount,
                         BufferUsage usage)
    : IndexBuffer(device, elementSize, indexCount, usage, false)
{
}

IndexBuffer::IndexBuffer(GraphicsDevice& device, IndexElementSize elementSize, int indexCount, BufferUsage usage,
                         bool announce)
    : GraphicsResource(DeferResourceCreated(&device)),
      renderer_(CreateRenderer(device, elementSize, indexCount)),
      elementSize_(elementSize == IndexElementSize::SixteenBits ? IndexElementSize::SixteenBits
                                                                 : IndexElementSize::ThirtyTwoBits),
      usage_(static_cast<BufferUsage>(static_cast<std::int32_t>(usage) & 1)),
      indexCount_(indexCount)
{
    const Lease lease = LeaseRendererContext();
    data_.assign(CheckedByteCount(indexCount_, IndexSize(), "indexCount"), 0);
    HandToRenderer(SetDataOptions::None, false);
    if (announce) {
        PublishResourceCreated(*this);
    }
}

IndexElementSize IndexBuffer::ElementSizeOf(const System::Type& indexType, int indexCount)
{
    ThrowIfIndexCountNotPositive(indexCount);
    if (indexType.IsEmpty()) {
        throw System::ArgumentNullException("t");
    }
    if (indexType == System::Type::Of<short>() || indexType == System::Type::Of<unsigned short>()) {
        return IndexElementSize::SixteenBits;
    }
    if (indexType == System::Type::Of<int>() || indexType == System::Type::Of<unsigned int>() ||
        indexType == System::Type::Of<float>() || indexType == System::Type::Of<bool>()) {
        return IndexElementSize::ThirtyTwoBits;
    }
    throw System::ArgumentException("IndexBuffers may be created only with types that are 16 bit or 32 bit in size.");
}

std::unique_ptr<IndexBuffer::IIndexBufferRenderer> IndexBuffer::CreateRenderer(
    GraphicsDevice& device, IndexElementSize elementSize, int indexCount)
{
    const Lease lease = LeaseRendererContext(&device);
    ThrowIfIndexCountNotPositive(indexCount);
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    const bool thirtyTwoBits = elementSize != IndexElementSize::SixteenBits;
    if (thirtyTwoBits && profile == GraphicsProfile::Reach) {
        throw System::NotSupportedException(ProfileDiagnostic(profile,
            "does not support 32 bit indices. Use IndexElementSize.SixteenBits or a type that has a size of two bytes."));
    }
    if (static_cast<std::uint64_t>(indexCount) * (thirtyTwoBits ? 4u : 2u) > kMaxBufferBytes) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "supports a maximum IndexBuffer size of 67108863."));
    }
    auto& renderer = device.RequireRenderer();
    return thirtyTwoBits ? renderer.CreateIndexBuffer32(indexCount) : renderer.CreateIndexBuffer16(indexCount);
}

IndexBuffer::IndexBuffer(IndexBuffer&& other) noexcept
    : GraphicsResource(std::move(other)),
      renderer_(std::move(other.renderer_)),
      elementSize_(other.elementSize_),
      usage_(other.usage_),
      indexCount_(other.indexCount_),
      data_(std::move(other.data_))
{
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->TransferMovedIndexBuffer(&other, this);
    }
    other.indexCount_ = 0;
    other.data_.clear();
}

IndexBuffer& IndexBuffer::operator=(IndexBuffer&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device != nullptr && device != other.getGraphicsDeviceProperty()) {
        device->DetachDestroyedIndexBuffer(this);
    }
    GraphicsResource::operator=(std::move(other));
    renderer_ = std::move(other.renderer_);
    elementSize_ = other.elementSize_;
    usage_ = other.usage_;
    indexCount_ = other.indexCount_;
    data_ = std::move(other.data_);
    if (GraphicsDevice* live = getGraphicsDeviceProperty()) {
        live->TransferMovedIndexBuffer(&other, this);
    }
    other.indexCount_ = 0;
    other.data_.clear();
    return *this;
}

IndexBuffer::~IndexBuffer()
{
    const Lease lease = TryLeaseRendererContext();
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->DetachDestroyedIndexBuffer(this);
    }
    DisposeFromDestructor();
}

const std::string& IndexBuffer::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.IndexBuffer";
    return name;
}

void IndexBuffer::Dispose(bool disposing)
{
    const Lease lease = TryLeaseRendererContext();
    renderer_.reset();
    GraphicsResource::Dispose(disposing);
}

void IndexBuffer::ThrowIfDisposed() const
{
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(GetTypeName()));
    }
}

void IndexBuffer::HandToRenderer(SetDataOptions options, bool withOptions)
{
    if (!renderer_) {
        return;
    }
    const bool thirtyTwoBits = elementSize_ == IndexElementSize::ThirtyTwoBits;
    if (withOptions) {
        thirtyTwoBits ? renderer_->SetData32WithOptions(data_.data(), indexCount_, options)
                      : renderer_->SetData16WithOptions(data_.data(), indexCount_, options);
    } else {
        thirtyTwoBits ? renderer_->SetData32(data_.data(), indexCount_) : renderer_->SetData16(data_.data(), indexCount_);
    }
}

void IndexBuffer::SetData(const std::uint16_t* data, int elementCount)
{
    SetDataBytesAtInternal(0, data, 0, elementCount, 2, SetDataOptions::None, false);
}

void IndexBuffer::SetData(const std::uint32_t* data, int elementCount)
{
    SetDataBytesAtInternal(0, data, 0, elementCount, 4, SetDataOptions::None, false);
}

void IndexBuffer::SetData(const std::uint16_t* data, int startIndex, int elementCount)
{
    SetDataBytesAtInternal(0, data, startIndex, elementCount, 2, SetDataOptions::None, false);
}

void IndexBuffer::SetData(const std::uint32_t* data, int startIndex, int elementCount)
{
    SetDataBytesAtInternal(0, data, startIndex, elementCount, 4, SetDataOptions::None, false);
}

void IndexBuffer::SetDataWithOptions(const std::uint16_t* data, int startIndex, int elementCount,
                                     SetDataOptions options)
{
    SetDataBytesAtInternal(0, data, startIndex, elementCount, 2, options, true);
}

void IndexBuffer::SetDataWithOptions(const std::uint32_t* data, int startIndex, int elementCount,
                                     SetDataOptions options)
{
    SetDataBytesAtInternal(0, data, startIndex, elementCount, 4, options, true);
}

void IndexBuffer::SetDataInternal(const void* data, int startIndex, int elementCount, IndexElementSize size,
                                  SetDataOptions options, bool withOptions)
{
    SetDataBytesAtInternal(0, data, startIndex, elementCount, WidthOf(size), options, withOptions);
}

void IndexBuffer::SetDataAtEXT(int offsetInBytes, const std::uint16_t* data, int startIndex, int elementCount)
{
    SetDataAtInternal(offsetInBytes, data, startIndex, elementCount, IndexElementSize::SixteenBits);
}

void IndexBuffer::SetDataAtEXT(int offsetInBytes, const std::uint32_t* data, int startIndex, int elementCount)
{
    SetDataAtInternal(offsetInBytes, data, startIndex, elementCount, IndexElementSize::ThirtyTwoBits);
}

void IndexBuffer::SetDataAtInternal(int offsetInBytes, const void* data, int startIndex, int elementCount,
                                    IndexElementSize size)
{
    ThrowIfDisposed();
    if (size != elementSize_) {
        throw System::ArgumentException("The source index width does not match the IndexBuffer element size.", "data");
    }
    if (offsetInBytes < 0) {
        throw System::ArgumentOutOfRangeException(
            "offsetInBytes", std::to_string(offsetInBytes), "This parameter must not be negative.");
    }
    if (static_cast<std::size_t>(offsetInBytes) % IndexSize() != 0) {
        throw System::ArgumentException("The destination offset must fall on an index boundary.", "offsetInBytes");
    }
    SetDataBytesAtInternal(offsetInBytes, data, startIndex, elementCount, IndexSize(), SetDataOptions::None, false);
}

void IndexBuffer::SetDataBytesAtInternal(int offsetInBytes, const void* data, int startIndex, int elementCount,
                                         std::size_t indexSize, SetDataOptions options, bool withOptions)
{
    const Lease lease = LeaseRendererContext();
    ThrowIfDisposed();
    ThrowIfNullData(data);
    const SetDataOptions normalised = NormaliseSetDataOptions(options);
    if (!LiftsInUseRule(normalised, withOptions)) {
        const GraphicsDevice* device = getGraphicsDeviceProperty();
        if (device != nullptr && device->GetIndexBuffer() == this) {
            ThrowBufferInUse();
        }
    }
    const bool discards = withOptions && normalised == SetDataOptions::Discard;
    const std::uint64_t sourceOffset = CheckedByteOffset(startIndex, indexSize);
    ValidatePositiveElementCount(elementCount);
    const std::uint64_t byteCount = CheckedByteCount(elementCount, indexSize, "elementCount");
    const std::uint64_t capacity = CheckedByteCount(indexCount_, IndexSize(), "indexCount");
    const auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(offsetInBytes));
    if (capacity < offset || capacity - offset < byteCount) {
        ThrowArrayWrongSize();
    }
    data_.resize(capacity);
    if (discards) {
        // Only what the copy below leaves untouched.
        std::fill(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(offset), std::uint8_t{0});
        std::fill(data_.begin() + static_cast<std::ptrdiff_t>(offset + byteCount), data_.end(), std::uint8_t{0});
    }
    std::memcpy(data_.data() + offset, static_cast<const std::uint8_t*>(data) + sourceOffset, byteCount);
    if (auto* losable = dynamic_cast<IContentLosable*>(this)) {
        losable->ClearContentLostEXT();
    }
    HandToRenderer(normalised, offset == 0 && withOptions && byteCount == capacity);
}

void IndexBuffer::GetData(std::uint16_t* data, int elementCount) const
{
    GetDataBytes(data, elementCount, 2);
}

void IndexBuffer::GetData(std::uint32_t* data, int elementCount) const
{
    GetDataBytes(data, elementCount, 4);
}

void IndexBuffer::GetData(std::uint16_t* data, int startIndex, int elementCount) const
{
    GetDataBytesAtInternal(0, data, startIndex, elementCount, 2);
}

void IndexBuffer::GetData(std::uint32_t* data, int startIndex, int elementCount) const
{
    GetDataBytesAtInternal(0, data, startIndex, elementCount, 4);
}

void IndexBuffer::GetDataInternal(void* data, int startIndex, int elementCount, IndexElementSize size) const
{
    GetDataBytesAtInternal(0, data, startIndex, elementCount, WidthOf(size));
}

void IndexBuffer::GetDataBytes(void* data, int elementCount, std::size_t indexSize) const
{
    ThrowIfDisposed();
    ThrowIfNullData(data);
    ThrowIfWriteOnly(usage_ == BufferUsage::WriteOnly);
    ValidatePositiveElementCount(elementCount);
    const std::uint64_t byteCount = static_cast<std::uint64_t>(elementCount) * indexSize;
    if (data_.size() < byteCount) {
        ThrowArrayWrongSize();
    }
    std::memcpy(data, data_.data(), byteCount);
}

void IndexBuffer::GetDataBytesAtInternal(int offsetInBytes, void* data, int startIndex, int elementCount,
                                         std::size_t indexSize) const
{
    ThrowIfDisposed();
    ThrowIfNullData(data);
    ThrowIfWriteOnly(usage_ == BufferUsage::WriteOnly);
    const std::uint64_t targetOffset = CheckedByteOffset(startIndex, indexSize);
    ValidatePositiveElementCount(elementCount);
    const std::uint64_t byteCount = CheckedByteCount(elementCount, indexSize, "elementCount");
    const auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(offsetInBytes));
    if (data_.size() < offset || data_.size() - offset < byteCount) {
        ThrowArrayWrongSize();
    }
    std::memcpy(static_cast<std::uint8_t*>(data) + targetOffset, data_.data() + offset, byteCount);
}

}  // namespace Microsoft::Xna::Framework::Graphics
