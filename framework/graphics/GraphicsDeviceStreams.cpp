// The vertex and index stream bindings of GraphicsDevice.

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/VertexBuffer.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <climits>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

[[noreturn]] void ThrowResourceDisposed(const GraphicsResource& resource)
{
    throw System::ObjectDisposedException(VRA::Internal::Graphics::DisposedObjectName(resource.GetTypeName()));
}

}  // namespace

void GraphicsDevice::checkBoundResource(const GraphicsResource& resource) const
{
    if (resource.getIsDisposedProperty()) {
        ThrowResourceDisposed(resource);
    }
    if (resource.getGraphicsDeviceProperty() != this) {
        throw System::InvalidOperationException("Resources can only be used on the GraphicsDevice that they were "
                                                "created on. This resource was not created on this GraphicsDevice.");
    }
}

void GraphicsDevice::SetVertexBuffer(const VertexBuffer* buffer)
{
    SetVertexBuffer(buffer, 0);
}

void GraphicsDevice::SetVertexBuffer(const VertexBuffer* buffer, int vertexOffset)
{
    if (buffer == nullptr) {
        ThrowIfDisposed();
        currentVertexBuffer_ = nullptr;
        vertexBindings_.clear();
        return;
    }
    if (vertexOffset < 0 || vertexOffset >= buffer->getVertexCountProperty()) {
        throw System::ArgumentOutOfRangeException("vertexOffset");
    }
    ThrowIfDisposed();
    checkBoundResource(*buffer);
    auto* bound = const_cast<VertexBuffer*>(buffer);
    vertexBindings_.assign(1, VertexBufferBinding(bound, vertexOffset, 0));
    currentVertexBuffer_ = bound;
}

void GraphicsDevice::SetVertexBuffers(const std::vector<VertexBufferBinding>& bindings)
{
    ThrowIfDisposed();
    if (bindings.size() > static_cast<std::size_t>(MaxVertexStreams)) {
        throw System::NotSupportedException(VRA::Internal::Graphics::ProfileDiagnostic(
            graphicsProfile_, "supports a maximum of " + std::to_string(MaxVertexStreams) +
                                  " simultaneous vertex buffers."));
    }
    // A failing binding leaves the ones before it bound.
    std::size_t copied = 0;
    try {
        for (const VertexBufferBinding& binding : bindings) {
            const VertexBuffer* buffer = binding.getVertexBufferProperty();
            if (buffer == nullptr) {
                throw System::ArgumentException("This method does not accept null for this parameter.");
            }
            checkBoundResource(*buffer);
            if (copied < vertexBindings_.size()) {
                vertexBindings_[copied] = binding;
            } else {
                vertexBindings_.push_back(binding);
            }
            ++copied;
        }
    } catch (...) {
        vertexBindings_.resize(copied);
        currentVertexBuffer_ = copied == 0 ? nullptr : vertexBindings_.front().getVertexBufferProperty();
        throw;
    }
    vertexBindings_.resize(copied);
    currentVertexBuffer_ = copied == 0 ? nullptr : vertexBindings_.front().getVertexBufferProperty();
}

bool GraphicsDevice::IsVertexBufferBoundInternal(const VertexBuffer* buffer) const
{
    return std::any_of(vertexBindings_.begin(), vertexBindings_.end(),
                       [buffer](const VertexBufferBinding& b) { return b.getVertexBufferProperty() == buffer; });
}

void GraphicsDevice::SetIndexBuffer(const IndexBuffer* buffer)
{
    ThrowIfDisposed();
    if (buffer != nullptr) {
        checkBoundResource(*buffer);
    }
    indexBuffer_ = const_cast<IndexBuffer*>(buffer);
}

int GraphicsDevice::CurrentVertexBufferOffset() const
{
    if (vertexBindings_.empty() || vertexBindings_.front().getVertexBufferProperty() != currentVertexBuffer_) {
        return 0;
    }
    return vertexBindings_.front().getVertexOffsetProperty();
}

int GraphicsDevice::FoldedVertexStreamOffset() const
{
    if (vertexBindings_.empty() || vertexBindings_.front().getVertexBufferProperty() != currentVertexBuffer_) {
        return 0;
    }
    int smallest = INT_MAX;
    for (const VertexBufferBinding& binding : vertexBindings_) {
        if (binding.getInstanceFrequencyProperty() == 0 && binding.getVertexBufferProperty() != nullptr) {
            smallest = std::min(smallest, binding.getVertexOffsetProperty());
        }
    }
    return smallest == INT_MAX ? 0 : smallest;
}

void GraphicsDevice::ThrowIfBoundVertexBufferDisposed() const
{
    if (currentVertexBuffer_ != nullptr && currentVertexBuffer_->getIsDisposedProperty()) {
        ThrowResourceDisposed(*currentVertexBuffer_);
    }
    for (const VertexBufferBinding& binding : vertexBindings_) {
        const VertexBuffer* buffer = binding.getVertexBufferProperty();
        if (buffer != nullptr && buffer->getIsDisposedProperty()) {
            ThrowResourceDisposed(*buffer);
        }
    }
}

void GraphicsDevice::ThrowIfBoundIndexBufferDisposed() const
{
    if (indexBuffer_ != nullptr && indexBuffer_->getIsDisposedProperty()) {
        ThrowResourceDisposed(*indexBuffer_);
    }
}

void GraphicsDevice::ClearCurrentEffectIf(const Effect* effect)
{
    if (currentEffect_ == effect) {
        currentEffect_ = nullptr;
    }
    // A later effect may be made at the same address.
    forgetDrawRecordCache();
}

void GraphicsDevice::DetachDestroyedVertexBuffer(const VertexBuffer* buffer) noexcept
{
    noteDrawResourcesChanged();
    if (buffer == currentVertexBuffer_ || IsVertexBufferBoundInternal(buffer)) {
        currentVertexBuffer_ = nullptr;
        vertexBindings_.clear();
    }
}

void GraphicsDevice::DetachDestroyedIndexBuffer(const IndexBuffer* buffer) noexcept
{
    if (buffer == indexBuffer_) {
        indexBuffer_ = nullptr;
    }
}

void GraphicsDevice::TransferMovedVertexBuffer(const VertexBuffer* from, VertexBuffer* to) noexcept
{
    noteDrawResourcesChanged();
    if (currentVertexBuffer_ == from) {
        currentVertexBuffer_ = to;
    }
    for (VertexBufferBinding& binding : vertexBindings_) {
        if (binding.getVertexBufferProperty() == from) {
            binding.RetargetInternal(to);
        }
    }
}

void GraphicsDevice::TransferMovedIndexBuffer(const IndexBuffer* from, IndexBuffer* to) noexcept
{
    if (indexBuffer_ == from) {
        indexBuffer_ = to;
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
