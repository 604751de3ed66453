#pragma once

#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/TextureAddressMode.h"
#include "framework/graphics/TextureFilter.h"

#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// How a texture is sampled. Read-only once a device has bound it. A copy is a
// fresh, unbound clone; assignment makes both objects one logical state. An
// object that is a slot of a device's sampler collection stays that slot
// whatever is assigned to it.
class SamplerState : public GraphicsResource {
public:
    struct State {
        TextureAddressMode AddressU = TextureAddressMode::Wrap;
        TextureAddressMode AddressV = TextureAddressMode::Wrap;
        TextureAddressMode AddressW = TextureAddressMode::Wrap;
        TextureFilter Filter = TextureFilter::Linear;
        int MaxAnisotropy = 4;
        int MaxMipLevel = 0;
        float MipMapLevelOfDetailBias = 0.0f;
        bool bound = false;
        bool disposed = false;
        // One of the process-wide stock records; never disposed through an alias.
        bool stock = false;
    };

    SamplerState();
    SamplerState(const std::string& name, TextureFilter filter, TextureAddressMode addressU,
        TextureAddressMode addressV, TextureAddressMode addressW);
    SamplerState(const SamplerState& other);
    SamplerState& operator=(const SamplerState& other);

    TextureAddressMode getAddressUProperty() const { return state_->AddressU; }
    TextureAddressMode getAddressVProperty() const { return state_->AddressV; }
    TextureAddressMode getAddressWProperty() const { return state_->AddressW; }
    TextureFilter getFilterProperty() const { return state_->Filter; }
    int getMaxAnisotropyProperty() const { return state_->MaxAnisotropy; }
    int getMaxMipLevelProperty() const { return state_->MaxMipLevel; }
    float getMipMapLevelOfDetailBiasProperty() const { return state_->MipMapLevelOfDetailBias; }

    void setAddressUProperty(TextureAddressMode value) { set(&State::AddressU, value); }
    void setAddressVProperty(TextureAddressMode value) { set(&State::AddressV, value); }
    void setAddressWProperty(TextureAddressMode value) { set(&State::AddressW, value); }
    void setFilterProperty(TextureFilter value) { set(&State::Filter, value); }
    void setMaxAnisotropyProperty(int value) { set(&State::MaxAnisotropy, value); }
    void setMaxMipLevelProperty(int value) { set(&State::MaxMipLevel, value); }
    void setMipMapLevelOfDetailBiasProperty(float value) { set(&State::MipMapLevelOfDetailBias, value); }

    void ThrowIfBound() const;
    // Makes the settings read-only and ties the state to the device.
    void BindForUse(GraphicsDevice* device) const;
    // Makes this object a slot of the device's sampler collection, bound to it.
    void MarkCollectionSlot(GraphicsDevice* device);
    bool IsCollectionSlot() const { return isCollectionSlot_; }
    bool SharesSettingsWith(const SamplerState& other) const { return state_ == other.state_; }

    using GraphicsResource::Dispose;
    void Dispose(bool disposing) override;
    const std::string& GetTypeName() const override;

    static const SamplerState AnisotropicClamp;
    static const SamplerState AnisotropicWrap;
    static const SamplerState LinearClamp;
    static const SamplerState LinearWrap;
    static const SamplerState PointClamp;
    static const SamplerState PointWrap;

private:
    template <typename T>
    void set(T State::*field, T value)
    {
        ThrowIfBound();
        (*state_).*field = value;
    }

    std::shared_ptr<State> state_;
    bool isCollectionSlot_ = false;
    GraphicsDevice* slotDevice_ = nullptr;
};

}  // namespace Microsoft::Xna::Framework::Graphics
