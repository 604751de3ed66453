#pragma once

#include "framework/graphics/GraphicsStateObject.h"
#include "framework/graphics/TextureAddressMode.h"
#include "framework/graphics/TextureFilter.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

struct SamplerStateSettings {
    TextureAddressMode AddressU = TextureAddressMode::Wrap;
    TextureAddressMode AddressV = TextureAddressMode::Wrap;
    TextureAddressMode AddressW = TextureAddressMode::Wrap;
    TextureFilter Filter = TextureFilter::Linear;
    int MaxAnisotropy = 4;
    int MaxMipLevel = 0;
    float MipMapLevelOfDetailBias = 0.0f;
};

// How a texture is sampled. Read-only once a device has bound it. A copy is a
// fresh, unbound clone; assignment makes both objects one logical state. An
// object that is a slot of a device's sampler collection stays that slot
// whatever is assigned to it.
class SamplerState : public GraphicsStateObject<SamplerStateSettings, "SamplerState"> {
public:
    using State = SamplerStateSettings;

    SamplerState();
    SamplerState(const std::string& name, TextureFilter filter, TextureAddressMode addressU,
        TextureAddressMode addressV, TextureAddressMode addressW);
    SamplerState(const SamplerState& other);
    SamplerState& operator=(const SamplerState& other);

    TextureAddressMode getAddressUProperty() const { return settings().AddressU; }
    TextureAddressMode getAddressVProperty() const { return settings().AddressV; }
    TextureAddressMode getAddressWProperty() const { return settings().AddressW; }
    TextureFilter getFilterProperty() const { return settings().Filter; }
    int getMaxAnisotropyProperty() const { return settings().MaxAnisotropy; }
    int getMaxMipLevelProperty() const { return settings().MaxMipLevel; }
    float getMipMapLevelOfDetailBiasProperty() const { return settings().MipMapLevelOfDetailBias; }

    void setAddressUProperty(TextureAddressMode value) { set(&State::AddressU, value); }
    void setAddressVProperty(TextureAddressMode value) { set(&State::AddressV, value); }
    void setAddressWProperty(TextureAddressMode value) { set(&State::AddressW, value); }
    void setFilterProperty(TextureFilter value) { set(&State::Filter, value); }
    void setMaxAnisotropyProperty(int value) { set(&State::MaxAnisotropy, value); }
    void setMaxMipLevelProperty(int value) { set(&State::MaxMipLevel, value); }
    void setMipMapLevelOfDetailBiasProperty(float value) { set(&State::MipMapLevelOfDetailBias, value); }

    // Makes this object a slot of the device's sampler collection, bound to it.
    void MarkCollectionSlot(GraphicsDevice* device);
    bool IsCollectionSlot() const { return isCollectionSlot_; }

    static const SamplerState AnisotropicClamp;
    static const SamplerState AnisotropicWrap;
    static const SamplerState LinearClamp;
    static const SamplerState LinearWrap;
    static const SamplerState PointClamp;
    static const SamplerState PointWrap;

private:
    bool isCollectionSlot_ = false;
    GraphicsDevice* slotDevice_ = nullptr;
};

}  // namespace Microsoft::Xna::Framework::Graphics
