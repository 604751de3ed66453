#include "framework/graphics/TextureCollection.h"

#include "framework/graphics/BufferDataChecks.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/Texture.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

// Single to HdrBlendable: the formats a vertex shader can sample.
bool IsVertexTextureFormat(SurfaceFormat format)
{
    const auto value = static_cast<int>(format);
    return value >= static_cast<int>(SurfaceFormat::Single) && value <= static_cast<int>(SurfaceFormat::HdrBlendable);
}

}  // namespace

TextureCollection::TextureCollection(GraphicsDevice* device, bool isVertex)
    : slots_(SlotCount, nullptr), device_(device), isVertex_(isVertex)
{
}

int TextureCollection::ActiveTextureCount() const
{
    if (!isVertex_ || device_ == nullptr) {
        return SlotCount;
    }
    return device_->getGraphicsProfileProperty() == GraphicsProfile::HiDef ? 4 : 0;
}

Texture* TextureCollection::operator[](int index) const
{
    throwIfDeviceDisposed();
    throwIfOutside(index);
    return slots_[static_cast<std::size_t>(index)];
}

void TextureCollection::operator()(int index, Texture* texture)
{
    throwIfDeviceDisposed();
    if (texture != nullptr) {
        checkTexture(*texture);
    }
    throwIfOutside(index);
    if (texture != nullptr && device_ != nullptr) {
        const GraphicsDevice* owner = texture->getGraphicsDeviceProperty();
        if (owner != nullptr && owner != device_) {
            throw System::InvalidOperationException(
                "Resources can only be used on the GraphicsDevice that they were created on. This resource was not "
                "created on this GraphicsDevice.");
        }
        if (owner == nullptr) {
            texture->NoteSlotOnOtherDeviceInternal(*device_);
        }
    }
    slots_[static_cast<std::size_t>(index)] = texture;
}

void TextureCollection::RemoveDisposedTexture(const Texture* texture) noexcept
{
    std::replace(slots_.begin(), slots_.end(), const_cast<Texture*>(texture), static_cast<Texture*>(nullptr));
}

void TextureCollection::ReplaceMovedTexture(const Texture* from, Texture* to) noexcept
{
    std::replace(slots_.begin(), slots_.end(), const_cast<Texture*>(from), to);
}

void TextureCollection::throwIfDeviceDisposed() const
{
    if (device_ != nullptr && device_->getIsDisposedProperty()) {
        throw System::ObjectDisposedException("GraphicsDevice");
    }
}

void TextureCollection::throwIfOutside(int index) const
{
    if (index < 0 || index >= ActiveTextureCount()) {
        throw System::ArgumentOutOfRangeException("index");
    }
}

// The checks that come before the slot number, in their order.
void TextureCollection::checkTexture(const Texture& texture) const
{
    if (texture.getIsDisposedProperty()) {
        throw System::ObjectDisposedException(VRA::Internal::Graphics::DisposedObjectName(texture.GetTypeName()));
    }
    if (device_ == nullptr) {
        return;
    }
    if (device_->IsBoundAsRenderTargetInternal(&texture)) {
        throw System::InvalidOperationException(
            "The render target must not be set on the device when it is used as a texture.");
    }
    if (isVertex_ && !IsVertexTextureFormat(texture.getFormatProperty())) {
        throw System::NotSupportedException(VRA::Internal::Graphics::ProfileDiagnostic(
            device_->getGraphicsProfileProperty(),
            "does not support vertex texture format " +
                VRA::Internal::Graphics::ProfileFormatName(texture.getFormatProperty()) + "."));
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
