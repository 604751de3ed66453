#include "framework/graphics/SamplerState.h"

namespace Microsoft::Xna::Framework::Graphics {

const SamplerState SamplerState::AnisotropicClamp("SamplerState.AnisotropicClamp", TextureFilter::Anisotropic,
    TextureAddressMode::Clamp, TextureAddressMode::Clamp, TextureAddressMode::Clamp);
const SamplerState SamplerState::AnisotropicWrap("SamplerState.AnisotropicWrap", TextureFilter::Anisotropic,
    TextureAddressMode::Wrap, TextureAddressMode::Wrap, TextureAddressMode::Wrap);
const SamplerState SamplerState::LinearClamp("SamplerState.LinearClamp", TextureFilter::Linear,
    TextureAddressMode::Clamp, TextureAddressMode::Clamp, TextureAddressMode::Clamp);
const SamplerState SamplerState::LinearWrap("SamplerState.LinearWrap", TextureFilter::Linear, TextureAddressMode::Wrap,
    TextureAddressMode::Wrap, TextureAddressMode::Wrap);
const SamplerState SamplerState::PointClamp("SamplerState.PointClamp", TextureFilter::Point, TextureAddressMode::Clamp,
    TextureAddressMode::Clamp, TextureAddressMode::Clamp);
const SamplerState SamplerState::PointWrap("SamplerState.PointWrap", TextureFilter::Point, TextureAddressMode::Wrap,
    TextureAddressMode::Wrap, TextureAddressMode::Wrap);

namespace {

SamplerStateSettings StockSettings(TextureFilter filter, TextureAddressMode addressU, TextureAddressMode addressV,
    TextureAddressMode addressW)
{
    SamplerStateSettings settings;
    settings.Filter = filter;
    settings.AddressU = addressU;
    settings.AddressV = addressV;
    settings.AddressW = addressW;
    return settings;
}

}  // namespace

SamplerState::SamplerState() = default;

SamplerState::SamplerState(const std::string& name, TextureFilter filter, TextureAddressMode addressU,
    TextureAddressMode addressV, TextureAddressMode addressW)
    : GraphicsStateObject(name, StockSettings(filter, addressU, addressV, addressW))
{
}

// A copy is never a collection slot.
SamplerState::SamplerState(const SamplerState& other) : GraphicsStateObject(other) {}

SamplerState& SamplerState::operator=(const SamplerState& other)
{
    if (&other == this || SharesSettingsWith(other)) {
        return *this;
    }
    if (isCollectionSlot_) {
        other.BindForUse(slotDevice_);
    }
    const bool wasSlot = isCollectionSlot_;
    GraphicsDevice* const device = slotDevice_;
    GraphicsStateObject::operator=(other);
    isCollectionSlot_ = wasSlot;
    slotDevice_ = device;
    return *this;
}

void SamplerState::MarkCollectionSlot(GraphicsDevice* device)
{
    isCollectionSlot_ = true;
    slotDevice_ = device;
    BindForUse(device);
}

}  // namespace Microsoft::Xna::Framework::Graphics
