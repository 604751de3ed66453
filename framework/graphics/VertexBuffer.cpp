#include "framework/graphics/VertexBuffer.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/BufferLimits.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/IVertexBufferRenderer.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/StockVertexPacking.h"
#include "framework/graphics/VertexPositionColor.h"
#include "framework/graphics/VertexPositionColorTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTexture.h"
#include "framework/graphics/VertexPositionNormalTangentTextureSkinned.h"
#include "framework/graphics/VertexPositionNormalTexture.h"
#include "framework/graphics/VertexPositionNormalTextureSkinned.h"
#include "framework/graphics/VertexPositionTexture.h"
#include "framework/graphics/VertexTypeRegistryEXT.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using namespace VRA::Internal::Graphics;

constexpr std::uint64_t kMaxInt32 = 2147483647;
constexpr const char* kNotNegative = "This parameter must not be negative.";
constexpr const char* kStrideTooSmall =
    "The vertex stride is too small for the type of data requested. This is not allowed.";

template <typename T>
std::vector<std::uint8_t> Pack(const T* data, int count)
{
    std::vector<std::uint8_t> packed(PackedSize<T>() * static_cast<std::size_t>(count));
    PackInto(data, count, packed.data());
    return packed;
}

template <typename T>
void Unpack(const std::uint8_t* packed, T& vertex)
{
    PackedReader reader(packed);
    auto get = [&reader](auto& field) { reader.Get(field); };
    Fields(get, vertex);
}

[[noreturn]] void ThrowStrideNotPositive()
{
    throw System::ArgumentException("The vertex stride must be positive.", "stride");
}

void ThrowIfNegative(int value, const char* name)
{
    if (value < 0) {
        throw System::ArgumentOutOfRangeException(name, std::to_string(value), kNotNegative);
    }
}

// Whether bytes [offset, offset + length) fit inside size bytes.
bool FitsInBuffer(std::uint64_t size, std::uint64_t offset, std::uint64_t length)
{
    return offset <= size && size - offset >= length;
}

// elementSize + stride * (count - 1), or nothing when it overflows 64 bits.
bool StridedSpan(std::uint64_t elementSize, std::uint64_t stride, int count, std::uint64_t& span)
{
    const auto gaps = static_cast<std::uint64_t>(count - 1);
    if (stride != 0 && (std::numeric_limits<std::uint64_t>::max() - elementSize) / stride < gaps) {
        return false;
    }
    span = elementSize + stride * gaps;
    return true;
}

std::uint64_t StrideFor(int vertexStride, std::size_t elementSize)
{
    if (vertexStride != 0 && (vertexStride < 0 || static_cast<std::uint64_t>(vertexStride) < elementSize)) {
        throw System::ArgumentOutOfRangeException("vertexStride", kStrideTooSmall);
    }
    return vertexStride != 0 ? static_cast<std::uint64_t>(vertexStride) : elementSize;
}

const VertexDeclaration& ResolveDeclaration(const System::Type& vertexType)
{
    return VRA::Graphics::VertexTypeRegistryEXT::Resolve(vertexType);
}

}  // namespace

VertexBuffer::VertexBuffer(GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount,
                           BufferUsage usage)
    : VertexBuffer(device, declaration, vertexCount, usage, true)
{
}

VertexBuffer::VertexBuffer(GraphicsDevice& device, const System::Type& vertexType, int vertexCount, BufferUsage usage)
    : VertexBuffer(device, ResolveDeclaration(vertexType), vertexCount, usage, true)
{
}

VertexBuffer::VertexBuffer(GraphicsDevice& device, int vertexCount)
    : VertexBuffer(device, VertexDeclaration::CreateEmptyInternal(), vertexCount, BufferUsage::None, true)
{
}

VertexBuffer::VertexBuffer(DynamicTag, GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount,
                           BufferUsage usage)
    : VertexBuffer(device, declaration, vertexCount, usage, false)
{
}

VertexBuffer::VertexBuffer(GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount,
                           BufferUsage usage, bool announce)
    : GraphicsResource(DeferResourceCreated(&device)),
      renderer_(CreateRenderer(device, declaration, vertexCount)),
      declaration_(declaration),
      usage_(static_cast<BufferUsage>(static_cast<std::int32_t>(usage) & 1)),
      vertexCount_(vertexCount)
{
    const Lease lease = LeaseRendererContext();
    declaration_.BindToDevice(device);
    const int stride = declaration_.getVertexStrideProperty();
    if (stride > 0) {
        data_.assign(CheckedByteCount(vertexCount_, static_cast<std::uint64_t>(stride), "vertexCount"), 0);
        HandToRenderer(static_cast<std::uint64_t>(stride), SetDataOptions::None, false);
    }
    if (announce) {
        PublishResourceCreated(*this);
    }
}

std::unique_ptr<VertexBuffer::IVertexBufferRenderer> VertexBuffer::CreateRenderer(
    GraphicsDevice& device, const VertexDeclaration& declaration, int vertexCount)
{
    const Lease lease = LeaseRendererContext(&device);
    if (vertexCount <= 0) {
        throw System::ArgumentOutOfRangeException("vertexCount", "Resource size must be greater than zero.");
    }
    const GraphicsProfile profile = device.getGraphicsProfileProperty();
    declaration.ValidateForProfile(profile);
    const auto bytes = static_cast<std::uint64_t>(declaration.getVertexStrideProperty()) *
                       static_cast<std::uint64_t>(vertexCount);
    if (bytes > kMaxBufferBytes) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "supports a maximum VertexBuffer size of 67108863."));
    }
    return device.RequireRenderer().CreateVertexBuffer(vertexCount);
}

VertexBuffer::VertexBuffer(VertexBuffer&& other) noexcept
    : GraphicsResource(std::move(other)),
      renderer_(std::move(other.renderer_)),
      declaration_(other.declaration_),
      usage_(other.usage_),
      vertexCount_(other.vertexCount_),
      data_(std::move(other.data_))
{
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->TransferMovedVertexBuffer(&other, this);
    }
    other.vertexCount_ = 0;
    other.data_.clear();
}

VertexBuffer& VertexBuffer::operator=(VertexBuffer&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device != nullptr && device != other.getGraphicsDeviceProperty()) {
        device->DetachDestroyedVertexBuffer(this);
    }
    GraphicsResource::operator=(std::move(other));
    renderer_ = std::move(other.renderer_);
    declaration_ = other.declaration_;
    usage_ = other.usage_;
    vertexCount_ = other.vertexCount_;
    data_ = std::move(other.data_);
    if (GraphicsDevice* live = getGraphicsDeviceProperty()) {
        live->TransferMovedVertexBuffer(&other, this);
    }
    other.vertexCount_ = 0;
    other.data_.clear();
    return *this;
}

VertexBuffer::~VertexBuffer()
{
    const Lease lease = TryLeaseRendererContext();
    if (GraphicsDevice* device = getGraphicsDeviceProperty()) {
        device->DetachDestroyedVertexBuffer(this);
    }
    DisposeFromDestructor();
}

const std::string& VertexBuffer::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.VertexBuffer";
    return name;
}

void VertexBuffer::Dispose(bool disposing)
{
    const Lease lease = TryLeaseRendererContext();
    renderer_.reset();
    GraphicsResource::Dispose(disposing);
}

void VertexBuffer::ThrowIfDisposed() const
{
    if (getIsDisposedProperty()) {
        throw System::ObjectDisposedException(DisposedObjectName(GetTypeName()));
    }
}

void VertexBuffer::ThrowIfSetDataResourceInUse(SetDataOptions options, bool withOptions) const
{
    if (LiftsInUseRule(options, withOptions)) {
        return;
    }
    const GraphicsDevice* device = getGraphicsDeviceProperty();
    if (device != nullptr && device->IsVertexBufferBoundInternal(this)) {
        ThrowBufferInUse();
    }
}

std::uint64_t VertexBuffer::DeclaredStrideOr(std::uint64_t stride) const
{
    const int declared = declaration_.getVertexStrideProperty();
    return declared > 0 ? static_cast<std::uint64_t>(declared) : stride;
}

void VertexBuffer::ClearContentLost()
{
    if (auto* losable = dynamic_cast<VRA::Internal::Graphics::IContentLosable*>(this)) {
        losable->ClearContentLostEXT();
    }
}

void VertexBuffer::HandToRenderer(std::uint64_t stride, SetDataOptions options, bool withOptions)
{
    if (!renderer_) {
        return;
    }
    renderer_->SetVertexDeclaration(declaration_);
    if (withOptions) {
        renderer_->SetDataWithOptions(data_.data(), vertexCount_, stride, options);
    } else {
        renderer_->SetData(data_.data(), vertexCount_, stride);
    }
}

bool VertexBuffer::ValidateSetDataRange(const void* data, int startIndex, int elementCount, std::size_t objectSize,
                                        std::size_t elementSize, bool raw, SetDataOptions options, bool withOptions,
                                        int vertexStride) const
{
    ThrowIfDisposed();
    if (!raw) {
        ThrowIfNullData(data);
        ThrowIfSetDataResourceInUse(NormaliseSetDataOptions(options), withOptions);
    }
    CheckedByteOffset(startIndex, objectSize);
    if (!raw) {
        ValidatePositiveElementCount(elementCount);
    }
    CheckedByteCount(elementCount, objectSize, "elementCount");
    StrideFor(vertexStride, elementSize);
    const std::uint64_t byteCount = CheckedByteCount(elementCount, elementSize, "elementCount");
    if (elementSize == 0 || elementSize > kMaxInt32) {
        throw System::ArgumentOutOfRangeException(
            "stride", std::to_string(elementSize), "The vertex stride must be a positive Int32 byte count.");
    }
    const auto& elements = declaration_.GetVertexElements();
    if (raw && !elements.empty()) {
        if (static_cast<std::uint64_t>(declaration_.getVertexStrideProperty()) != elementSize) {
            throw System::ArgumentException(
                "The raw upload stride must match the VertexBuffer's VertexDeclaration.", "stride");
        }
        for (const VertexElement& element : elements) {
            const int size = VertexElementFormatSize(element.Format);
            if (size == 0 || element.Offset < 0 ||
                static_cast<std::uint64_t>(element.Offset) + static_cast<std::uint64_t>(size) > elementSize) {
                throw System::ArgumentException(
                    "The VertexDeclaration contains an element outside the uploaded vertex stride.", "data");
            }
        }
    }
    if (elementCount == 0) {
        return false;
    }
    ThrowIfNullData(data);
    const std::uint64_t capacity = CheckedByteCount(vertexCount_, DeclaredStrideOr(elementSize), "vertexCount");
    if (capacity < byteCount) {
        ThrowArrayWrongSize();
    }
    return true;
}

void VertexBuffer::UploadValidatedData(const void* source, int elementCount, std::size_t elementSize,
                                       SetDataOptions options, bool withOptions)
{
    const Lease lease = LeaseRendererContext();
    const SetDataOptions normalised = NormaliseSetDataOptions(options);
    const bool discards = withOptions && normalised == SetDataOptions::Discard;
    ThrowIfSetDataResourceInUse(normalised, withOptions);
    const std::uint64_t stride = DeclaredStrideOr(elementSize);
    const std::uint64_t capacity = CheckedByteCount(vertexCount_, stride, "vertexCount");
    const std::uint64_t byteCount = CheckedByteCount(elementCount, elementSize, "elementCount");
    data_.resize(capacity);
    if (discards) {
        // The copy below overwrites the head.
        std::fill(data_.begin() + static_cast<std::ptrdiff_t>(byteCount), data_.end(), std::uint8_t{0});
    }
    if (byteCount > 0) {
        std::memcpy(data_.data(), source, byteCount);
    }
    ClearContentLost();
    HandToRenderer(stride, normalised, withOptions);
}

void VertexBuffer::UploadPacked(const std::vector<std::uint8_t>& packed, int elementCount, std::size_t packedSize,
                                int offsetInBytes, int vertexStride, SetDataOptions options, bool withOptions)
{
    if (offsetInBytes == 0 && (vertexStride == 0 || static_cast<std::size_t>(vertexStride) == packedSize)) {
        UploadValidatedData(packed.data(), elementCount, packedSize, options, withOptions);
        return;
    }
    SetDataElementsAtInternal(offsetInBytes, packed.data(), 0, elementCount, packedSize,
                              vertexStride != 0 ? vertexStride : static_cast<int>(packedSize), options, withOptions);
}

template <typename T>
void VertexBuffer::SetData(const T* data, int startIndex, int elementCount)
{
    static_assert(IsStockVertex<T>, "typed uploads take the stock vertex types");
    SetDataAtInternal(0, data, startIndex, elementCount, 0, SetDataOptions::None, false);
}

template <typename T>
void VertexBuffer::SetDataWithOptions(const T* data, int startIndex, int elementCount, SetDataOptions options)
{
    static_assert(IsClassicStockVertex<T>, "only the classic stock types upload with options");
    SetDataAtInternal(0, data, startIndex, elementCount, 0, options, true);
}

template <typename T>
void VertexBuffer::SetDataInternal(const T* data, int startIndex, int elementCount, SetDataOptions options,
                                   bool withOptions)
{
    static_assert(IsClassicStockVertex<T> || std::is_same_v<T, VertexPositionNormalTextureSkinned>);
    SetDataAtInternal(0, data, startIndex, elementCount, 0, options, withOptions);
}

template <typename T>
void VertexBuffer::SetDataAtInternal(int offsetInBytes, const T* data, int startIndex, int elementCount,
                                     int vertexStride, SetDataOptions options, bool withOptions)
{
    static_assert(IsStockVertex<T>, "typed uploads take the stock vertex types");
    const std::size_t packedSize = PackedSize<T>();
    ValidateSetDataRange(data, startIndex, elementCount, sizeof(T), packedSize, false, options, withOptions,
                         vertexStride);
    const std::vector<std::uint8_t> packed = Pack(data + startIndex, elementCount);
    UploadPacked(packed, elementCount, packedSize, offsetInBytes, vertexStride, options, withOptions);
}

template <typename T>
void VertexBuffer::GetData(T* data, int startIndex, int elementCount) const
{
    static_assert(IsStockVertex<T>, "typed readbacks take the stock vertex types");
    GetDataAtInternal(0, data, startIndex, elementCount, 0);
}

template <typename T>
void VertexBuffer::GetDataAtInternal(int offsetInBytes, T* data, int startIndex, int elementCount,
                                     int vertexStride) const
{
    static_assert(IsStockVertex<T>, "typed readbacks take the stock vertex types");
    ThrowIfDisposed();
    ThrowIfNullData(data);
    ThrowIfWriteOnly(usage_ == BufferUsage::WriteOnly);
    if (startIndex < 0) {
        throw System::ArgumentOutOfRangeException("dataIndex", "This parameter must be a valid index within the array.");
    }
    if (elementCount <= 0) {
        throw System::ArgumentOutOfRangeException(
            "elementCount", "This parameter must be a valid index within the array.");
    }
    const std::size_t packedSize = PackedSize<T>();
    const std::uint64_t stride = StrideFor(vertexStride, packedSize);
    const auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(offsetInBytes));
    std::uint64_t span = 0;
    if (offsetInBytes < 0 || !StridedSpan(packedSize, stride, elementCount, span) ||
        !FitsInBuffer(data_.size(), offset, span)) {
        ThrowArrayWrongSize();
    }
    for (int i = 0; i < elementCount; ++i) {
        Unpack(data_.data() + offset + stride * static_cast<std::uint64_t>(i), data[startIndex + i]);
    }
}

void VertexBuffer::SetDataRaw(const void* data, int elementCount, int stride)
{
    const auto s = static_cast<std::size_t>(std::max(stride, 0));
    if (ValidateSetDataRange(data, 0, elementCount, s, s, true, SetDataOptions::None, false, 0)) {
        UploadValidatedData(data, elementCount, s, SetDataOptions::None, false);
    }
}

void VertexBuffer::SetDataRawWithOptions(const void* data, int startIndex, int elementCount, int stride,
                                         SetDataOptions options)
{
    const auto s = static_cast<std::size_t>(std::max(stride, 0));
    ValidateSetDataRange(data, startIndex, elementCount, s, s, false, options, true, 0);
    const auto* bytes = static_cast<const std::uint8_t*>(data) + s * static_cast<std::size_t>(startIndex);
    UploadValidatedData(bytes, elementCount, s, options, true);
}

void VertexBuffer::SetDataRawAtEXT(int offsetInBytes, const void* data, int count, int stride)
{
    SetDataRawAtInternal(offsetInBytes, data, count, stride, SetDataOptions::None, false);
}

void VertexBuffer::SetDataRawAtWithOptions(int offsetInBytes, const void* data, int startIndex, int elementCount,
                                           int stride, SetDataOptions options)
{
    if (stride <= 0) {
        ThrowStrideNotPositive();
    }
    ThrowIfNegative(startIndex, "startIndex");
    const void* source = data == nullptr
        ? nullptr
        : static_cast<const std::uint8_t*>(data) + static_cast<std::size_t>(stride) * static_cast<std::size_t>(startIndex);
    SetDataRawAtInternal(offsetInBytes, source, elementCount, stride, options, true);
}

void VertexBuffer::SetDataRawAtInternal(int offsetInBytes, const void* data, int count, int stride,
                                        SetDataOptions options, bool withOptions)
{
    const Lease lease = LeaseRendererContext();
    ThrowIfDisposed();
    if (stride <= 0) {
        ThrowStrideNotPositive();
    }
    ThrowIfNegative(count, "count");
    ThrowIfNegative(offsetInBytes, "offsetInBytes");
    if (offsetInBytes % stride != 0) {
        throw System::ArgumentException("The destination offset must fall on a vertex boundary.", "offsetInBytes");
    }
    const int declared = declaration_.getVertexStrideProperty();
    if (declared > 0 && declared != stride) {
        throw System::ArgumentException("The vertex stride does not match this VertexBuffer's VertexDeclaration.",
                                        "stride");
    }
    if (count == 0) {
        return;
    }
    ThrowIfNullData(data);
    ThrowIfSetDataResourceInUse(NormaliseSetDataOptions(options), withOptions);
    const auto strideBytes = static_cast<std::uint64_t>(stride);
    const std::uint64_t capacity = CheckedByteCount(vertexCount_, strideBytes, "vertexCount");
    const std::uint64_t byteCount = CheckedByteCount(count, strideBytes, "count");
    const auto offset = static_cast<std::uint64_t>(offsetInBytes);
    if (!FitsInBuffer(capacity, offset, byteCount)) {
        throw System::ArgumentOutOfRangeException(
            "count", std::to_string(count), "The windowed upload exceeds the VertexBuffer's logical capacity.");
    }
    if (data_.size() < capacity) {
        data_.resize(capacity);
    }
    std::memcpy(data_.data() + offset, data, byteCount);
    HandToRenderer(strideBytes, SetDataOptions::None, false);
}

void VertexBuffer::SetDataElementsAtInternal(int offsetInBytes, const void* data, int startIndex, int elementCount,
                                             std::size_t elementSize, int vertexStride, SetDataOptions options,
                                             bool withOptions)
{
    const Lease lease = LeaseRendererContext();
    ThrowIfDisposed();
    ThrowIfNullData(data);
    ThrowIfSetDataResourceInUse(NormaliseSetDataOptions(options), withOptions);
    const std::uint64_t sourceOffset = CheckedByteOffset(startIndex, elementSize);
    ValidatePositiveElementCount(elementCount);
    CheckedByteCount(elementCount, elementSize, "elementCount");
    const std::uint64_t stride = StrideFor(vertexStride, elementSize);
    const std::uint64_t capacity = CheckedByteCount(vertexCount_, DeclaredStrideOr(stride), "vertexCount");
    const auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(offsetInBytes));
    if (offset > capacity) {
        ThrowArrayWrongSize();
    }
    std::uint64_t span = 0;
    if (!StridedSpan(elementSize, stride, elementCount, span)) {
        throw System::ArgumentOutOfRangeException(
            "elementCount", std::to_string(elementCount), "The strided upload range is too large.");
    }
    if (capacity - offset < span) {
        ThrowArrayWrongSize();
    }
    if (data_.size() < capacity) {
        data_.resize(capacity);
    }
    const auto* source = static_cast<const std::uint8_t*>(data) + sourceOffset;
    for (int i = 0; i < elementCount; ++i) {
        const auto index = static_cast<std::uint64_t>(i);
        std::memcpy(data_.data() + offset + index * stride, source + index * elementSize, elementSize);
    }
    ClearContentLost();
    HandToRenderer(DeclaredStrideOr(stride), SetDataOptions::None, false);
}

void VertexBuffer::GetDataElementsAtInternal(int offsetInBytes, void* data, int startIndex, int elementCount,
                                             std::size_t elementSize, int vertexStride) const
{
    ThrowIfDisposed();
    ThrowIfNullData(data);
    ThrowIfWriteOnly(usage_ == BufferUsage::WriteOnly);
    const std::uint64_t destinationOffset = CheckedByteOffset(startIndex, elementSize);
    ValidatePositiveElementCount(elementCount);
    CheckedByteCount(elementCount, elementSize, "elementCount");
    const std::uint64_t stride = StrideFor(vertexStride, elementSize);
    std::uint64_t span = 0;
    if (!StridedSpan(elementSize, stride, elementCount, span)) {
        throw System::ArgumentOutOfRangeException(
            "elementCount", std::to_string(elementCount), "The strided readback range is too large.");
    }
    const auto offset = static_cast<std::uint64_t>(static_cast<std::int64_t>(offsetInBytes));
    if (offsetInBytes < 0 || !FitsInBuffer(data_.size(), offset, span)) {
        ThrowArrayWrongSize();
    }
    auto* target = static_cast<std::uint8_t*>(data) + destinationOffset;
    for (int i = 0; i < elementCount; ++i) {
        const auto index = static_cast<std::uint64_t>(i);
        std::memcpy(target + index * elementSize, data_.data() + offset + index * stride, elementSize);
    }
}

void VertexBuffer::GetDataRawEXT(int offsetInBytes, void* destination, int count, int stride) const
{
    ThrowIfDisposed();
    ThrowIfWriteOnly(usage_ == BufferUsage::WriteOnly);
    if (stride <= 0) {
        ThrowStrideNotPositive();
    }
    ThrowIfNegative(count, "count");
    ThrowIfNegative(offsetInBytes, "offsetInBytes");
    if (count == 0) {
        return;
    }
    if (destination == nullptr) {
        throw System::ArgumentNullException("destination");
    }
    const std::uint64_t byteCount = static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(stride);
    if (!FitsInBuffer(data_.size(), static_cast<std::uint64_t>(offsetInBytes), byteCount)) {
        throw System::ArgumentOutOfRangeException(
            "count", std::to_string(count), "The requested window is outside the data this VertexBuffer holds.");
    }
    std::memcpy(destination, data_.data() + offsetInBytes, byteCount);
}

#define VRA_VERTEX_BUFFER_TYPED(T)                                                                              \
    template void VertexBuffer::SetData<T>(const T*, int, int);                                                \
    template void VertexBuffer::SetDataAtInternal<T>(int, const T*, int, int, int, SetDataOptions, bool);      \
    template void VertexBuffer::GetData<T>(T*, int, int) const;                                                \
    template void VertexBuffer::GetDataAtInternal<T>(int, T*, int, int, int) const;
#define VRA_VERTEX_BUFFER_CLASSIC(T)                                                                            \
    template void VertexBuffer::SetDataWithOptions<T>(const T*, int, int, SetDataOptions);                     \
    template void VertexBuffer::SetDataInternal<T>(const T*, int, int, SetDataOptions, bool);

VRA_VERTEX_BUFFER_TYPED(VertexPositionColor)
VRA_VERTEX_BUFFER_TYPED(VertexPositionColorTexture)
VRA_VERTEX_BUFFER_TYPED(VertexPositionNormalTexture)
VRA_VERTEX_BUFFER_TYPED(VertexPositionTexture)
VRA_VERTEX_BUFFER_TYPED(VertexPositionNormalTextureSkinned)
VRA_VERTEX_BUFFER_TYPED(VertexPositionNormalTangentTexture)
VRA_VERTEX_BUFFER_TYPED(VertexPositionNormalTangentTextureSkinned)
VRA_VERTEX_BUFFER_CLASSIC(VertexPositionColor)
VRA_VERTEX_BUFFER_CLASSIC(VertexPositionColorTexture)
VRA_VERTEX_BUFFER_CLASSIC(VertexPositionNormalTexture)
VRA_VERTEX_BUFFER_CLASSIC(VertexPositionTexture)
template void VertexBuffer::SetDataInternal<VertexPositionNormalTextureSkinned>(
    const VertexPositionNormalTextureSkinned*, int, int, SetDataOptions, bool);

}  // namespace Microsoft::Xna::Framework::Graphics

#undef VRA_VERTEX_BUFFER_TYPED
#undef VRA_VERTEX_BUFFER_CLASSIC
