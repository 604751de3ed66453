#include "framework/graphics/SamplerStateCollection.h"

#include "framework/graphics/GraphicsDevice.h"
#include "runtime/ArgumentOutOfRangeException.h"

namespace Microsoft::Xna::Framework::Graphics {

SamplerStateCollection::SamplerStateCollection(GraphicsDevice* device, bool vertexSamplers)
    : slots_(SlotCount, SamplerState::LinearWrap), device_(device), vertexSamplers_(vertexSamplers)
{
    for (SamplerState& slot : slots_) {
        slot = SamplerState::LinearWrap;
        slot.MarkCollectionSlot(device_);
    }
}

int SamplerStateCollection::ActiveSamplerCount() const
{
    if (device_ != nullptr && vertexSamplers_) {
        return device_->getGraphicsProfileProperty() == GraphicsProfile::HiDef ? 4 : 0;
    }
    return SlotCount;
}

SamplerState& SamplerStateCollection::operator[](int index)
{
    ThrowIfOutside(index);
    return slots_[static_cast<std::size_t>(index)];
}

const SamplerState& SamplerStateCollection::operator[](int index) const
{
    ThrowIfOutside(index);
    return slots_[static_cast<std::size_t>(index)];
}

void SamplerStateCollection::operator()(int index, const SamplerState& state)
{
    ThrowIfOutside(index);
    slots_[static_cast<std::size_t>(index)] = state;
}

void SamplerStateCollection::ThrowIfOutside(int index) const
{
    if (index < 0 || index >= ActiveSamplerCount()) {
        throw System::ArgumentOutOfRangeException("index");
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
