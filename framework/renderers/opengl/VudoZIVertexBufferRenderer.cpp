#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"

#include "framework/graphics/VertexDeclaration.h"
#include "framework/renderers/opengl/StockVertexLayout.h"
#include "framework/renderers/opengl/VertexAttributeFormat.h"
#include "framework/renderers/opengl/metagl/ContextTracking.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::SetDataOptions;

constexpr unsigned kVertexAttributeSlots = 16;

std::uint64_t TakeLayoutGeneration() noexcept
{
    static std::atomic<std::uint64_t> nextGeneration{1};
    return nextGeneration.fetch_add(1, std::memory_order_relaxed);
}

const void* AsAttributeOffset(std::uint64_t offset) noexcept
{
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

// Unbinds the vertex array when a layout is refused half-way.
class BoundVertexArrayScope {
public:
    explicit BoundVertexArrayScope(const vudozi::VertexArray& array) { array.bind(); }
    ~BoundVertexArrayScope() { vudozi::VertexArray::unbind(); }
    BoundVertexArrayScope(const BoundVertexArrayScope&) = delete;
    BoundVertexArrayScope& operator=(const BoundVertexArrayScope&) = delete;
};

}  // namespace

VudoZIVertexBufferRenderer::VudoZIVertexBufferRenderer(int vertexCapacity,
    const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::shared_ptr<std::uint64_t> layoutCounter)
    : capacity_(vertexCapacity), layoutCounter_(std::move(layoutCounter)), registry_(registry)
{
    if (vertexCapacity < 0) {
        throw System::ArgumentOutOfRangeException("vertexCapacity", "The vertex capacity must not be negative.");
    }
    InitializeLayout();
    if (registry) {
        registry->add(this);
    }
}

VudoZIVertexBufferRenderer::~VudoZIVertexBufferRenderer()
{
    if (const auto registry = registry_.lock()) {
        registry->remove(this);
    }
}

void VudoZIVertexBufferRenderer::SetData(const void* data, int vertexCount, std::size_t stride)
{
    StoreAtCapacity(data, Record(data, vertexCount, stride));
    ApplyLayout(stride);
}

void VudoZIVertexBufferRenderer::SetDataWithOptions(
    const void* data, int vertexCount, std::size_t stride, SetDataOptions options)
{
    uploadWithOptions(data, Record(data, vertexCount, stride), options);
    ApplyLayout(stride);
}

void VudoZIVertexBufferRenderer::SetVertexDeclaration(
    const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration)
{
    declaration_ = declaration.GetVertexElements();
    layoutState_ = LayoutStale;
}

std::uint64_t VudoZIVertexBufferRenderer::Record(const void* data, int vertexCount, std::uint64_t stride)
{
    if (vertexCount < 0) {
        throw System::ArgumentOutOfRangeException("vertexCount", "The vertex count must not be negative.");
    }
    const std::uint64_t byteCount = static_cast<std::uint64_t>(vertexCount) * stride;
    if (data == nullptr && byteCount > 0) {
        throw System::ArgumentException("Vertex data is required for a non-empty upload.", "data");
    }
    vertexCount_ = vertexCount;
    stride_ = stride;
    if (!registry_.expired()) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        cpuCopy_.assign(bytes, bytes + byteCount);
    }
    return byteCount;
}

void VudoZIVertexBufferRenderer::uploadWithOptions(const void* data, std::uint64_t byteCount, SetDataOptions options)
{
    if (options == SetDataOptions::Discard) {
        // Never smaller than the data, so that the write below always fits.
        const std::uint64_t allocation = std::max(CapacityBytes(), byteCount);
        buffer_.set_data(metagl::BufferTarget::ARRAY_BUFFER, nullptr, allocation, metagl::BufferUsage::DYNAMIC_DRAW);
        buffer_.set_sub_data(metagl::BufferTarget::ARRAY_BUFFER, data, byteCount, 0);
        storeBytes_ = allocation;
        storageAllocated_ = true;
        return;
    }
    if (options == SetDataOptions::NoOverwrite && storageAllocated_ && byteCount <= storeBytes_) {
        buffer_.set_sub_data(metagl::BufferTarget::ARRAY_BUFFER, data, byteCount, 0);
        return;
    }
    StoreAtCapacity(data, byteCount);
}

void VudoZIVertexBufferRenderer::StoreAtCapacity(const void* data, std::uint64_t byteCount)
{
    // The store always has room for the whole capacity, so that later smaller
    // or in-place uploads never reallocate.
    const std::uint64_t capacityBytes = CapacityBytes();
    if (byteCount < capacityBytes) {
        buffer_.set_data(
            metagl::BufferTarget::ARRAY_BUFFER, nullptr, capacityBytes, metagl::BufferUsage::DYNAMIC_DRAW);
        if (byteCount > 0) {
            buffer_.set_sub_data(metagl::BufferTarget::ARRAY_BUFFER, data, byteCount, 0);
        }
        storeBytes_ = capacityBytes;
    } else {
        buffer_.set_data(metagl::BufferTarget::ARRAY_BUFFER, data, byteCount, metagl::BufferUsage::DYNAMIC_DRAW);
        storeBytes_ = byteCount;
    }
    storageAllocated_ = true;
}

std::uint64_t VudoZIVertexBufferRenderer::CapacityBytes() const noexcept
{
    return static_cast<std::uint64_t>(capacity_) * stride_;
}

void VudoZIVertexBufferRenderer::ApplyLayout(std::uint64_t stride)
{
    layoutState_ = LayoutStale;
    {
        const BoundVertexArrayScope bound(vertexArray_);
        for (unsigned location = 0; location < kVertexAttributeSlots; ++location) {
            vertexArray_.disable_attribute(location);
            vertexArray_.set_attribute_divisor(location, 0);
        }
        if (layoutCounter_ && !metagl::IsContextLost()) {
            ++*layoutCounter_;
        }
        buffer_.bind(metagl::BufferTarget::ARRAY_BUFFER);
        if (declaration_.empty()) {
            PointAtStockLayout(stride);
        } else {
            PointAtDeclaration(stride);
        }
    }
    layoutState_ = LayoutOwn;
}

void VudoZIVertexBufferRenderer::PointAtDeclaration(std::uint64_t stride) const
{
    unsigned location = 0;
    for (const auto& element : declaration_) {
        const VertexAttributeFormat format = GlFormatOf(element.Format);
        vertexArray_.enable_attribute(location);
        vertexArray_.set_attribute_pointer(location, format.components, format.type, format.normalized, stride,
            AsAttributeOffset(static_cast<std::uint32_t>(element.Offset)));
        ++location;
    }
}

void VudoZIVertexBufferRenderer::PointAtStockLayout(std::uint64_t stride) const
{
    const auto layout = StockVertexLayoutForStride(stride);
    if (layout.empty()) {
        throw System::NotSupportedException("VudoZIRenderer::ApplyLayout: unsupported vertex stride " +
            std::to_string(stride) +
            " without a VertexDeclaration; the upload is refused rather than bound as position-only.");
    }
    for (const auto& attribute : layout) {
        vertexArray_.enable_attribute(attribute.location);
        vertexArray_.set_attribute_pointer(attribute.location, attribute.format.components, attribute.format.type,
            attribute.format.normalized, stride, AsAttributeOffset(attribute.offset));
    }
}

void VudoZIVertexBufferRenderer::InitializeLayout()
{
    layoutGeneration_ = TakeLayoutGeneration();
    layoutState_ = LayoutStale;
    vertexArray_.destroy();
    buffer_.destroy();
    buffer_.create();
    vertexArray_.create();
}

void VudoZIVertexBufferRenderer::BindForDraw() const
{
    vertexArray_.bind();
}

void VudoZIVertexBufferRenderer::UnbindAfterDraw()
{
    vudozi::VertexArray::unbind();
}

void VudoZIVertexBufferRenderer::release_gl_handle_only()
{
    layoutState_ = LayoutStale;
    layoutGeneration_ = 0;
    buffer_.reset_handle_no_gl();
    vertexArray_.reset_handle_no_gl();
}

void VudoZIVertexBufferRenderer::recreate_gl_resource()
{
    InitializeLayout();
    if (cpuCopy_.empty() || stride_ == 0) {
        return;
    }
    // At the whole capacity again: a later in-place upload of more vertices
    // than the copy holds must still fit.
    StoreAtCapacity(cpuCopy_.data(), cpuCopy_.size());
    try {
        ApplyLayout(stride_);
    } catch (const System::NotSupportedException&) {
        // The upload already reported this layout; the next draw reports it
        // again. Thrown from here it would stop the recovery of every other resource.
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
