#pragma once

#include "framework/graphics/Blend.h"
#include "framework/graphics/BlendFunction.h"
#include "framework/graphics/ColorWriteChannels.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// How a draw's colour combines with the target's. Read-only once a device has
// bound it. A copy is a fresh, unbound clone; assignment makes both objects
// one logical state.
class BlendState : public GraphicsResource {
public:
    struct State {
        BlendFunction AlphaBlendFunction = BlendFunction::Add;
        Blend AlphaDestinationBlend = Blend::Zero;
        Blend AlphaSourceBlend = Blend::One;
        BlendFunction ColorBlendFunction = BlendFunction::Add;
        Blend ColorDestinationBlend = Blend::Zero;
        Blend ColorSourceBlend = Blend::One;
        ColorWriteChannels ColorWriteChannels0 = ColorWriteChannels::All;
        ColorWriteChannels ColorWriteChannels1 = ColorWriteChannels::All;
        ColorWriteChannels ColorWriteChannels2 = ColorWriteChannels::All;
        ColorWriteChannels ColorWriteChannels3 = ColorWriteChannels::All;
        Color BlendFactor = Color(255, 255, 255, 255);
        std::int32_t MultiSampleMask = -1;
        bool bound = false;
        bool disposed = false;
        // One of the process-wide stock records; never disposed through an alias.
        bool stock = false;
    };

    BlendState();
    BlendState(const std::string& name, Blend colorSourceBlend, Blend alphaSourceBlend, Blend colorDestinationBlend,
               Blend alphaDestinationBlend);
    BlendState(const BlendState& other);
    BlendState& operator=(const BlendState& other);

    BlendFunction getAlphaBlendFunctionProperty() const { return state_->AlphaBlendFunction; }
    Blend getAlphaDestinationBlendProperty() const { return state_->AlphaDestinationBlend; }
    Blend getAlphaSourceBlendProperty() const { return state_->AlphaSourceBlend; }
    BlendFunction getColorBlendFunctionProperty() const { return state_->ColorBlendFunction; }
    Blend getColorDestinationBlendProperty() const { return state_->ColorDestinationBlend; }
    Blend getColorSourceBlendProperty() const { return state_->ColorSourceBlend; }
    ColorWriteChannels getColorWriteChannelsProperty() const { return state_->ColorWriteChannels0; }
    ColorWriteChannels getColorWriteChannels1Property() const { return state_->ColorWriteChannels1; }
    ColorWriteChannels getColorWriteChannels2Property() const { return state_->ColorWriteChannels2; }
    ColorWriteChannels getColorWriteChannels3Property() const { return state_->ColorWriteChannels3; }
    Color getBlendFactorProperty() const { return state_->BlendFactor; }
    std::int32_t getMultiSampleMaskProperty() const { return state_->MultiSampleMask; }

    void setAlphaBlendFunctionProperty(BlendFunction value) { set(&State::AlphaBlendFunction, value); }
    void setAlphaDestinationBlendProperty(Blend value) { set(&State::AlphaDestinationBlend, value); }
    void setAlphaSourceBlendProperty(Blend value) { set(&State::AlphaSourceBlend, value); }
    void setColorBlendFunctionProperty(BlendFunction value) { set(&State::ColorBlendFunction, value); }
    void setColorDestinationBlendProperty(Blend value) { set(&State::ColorDestinationBlend, value); }
    void setColorSourceBlendProperty(Blend value) { set(&State::ColorSourceBlend, value); }
    void setColorWriteChannelsProperty(ColorWriteChannels value) { set(&State::ColorWriteChannels0, value); }
    void setColorWriteChannels1Property(ColorWriteChannels value) { set(&State::ColorWriteChannels1, value); }
    void setColorWriteChannels2Property(ColorWriteChannels value) { set(&State::ColorWriteChannels2, value); }
    void setColorWriteChannels3Property(ColorWriteChannels value) { set(&State::ColorWriteChannels3, value); }
    void setBlendFactorProperty(Color value) { set(&State::BlendFactor, value); }
    void setMultiSampleMaskProperty(std::int32_t value) { set(&State::MultiSampleMask, value); }

    void ThrowIfBound() const;
    // Makes the settings read-only and ties the state to the device.
    void BindForUse(GraphicsDevice* device) const;
    bool SharesSettingsWith(const BlendState& other) const { return state_ == other.state_; }

    using GraphicsResource::Dispose;
    void Dispose(bool disposing) override;
    const std::string& GetTypeName() const override;

    static const BlendState Opaque;
    static const BlendState AlphaBlend;
    static const BlendState Additive;
    static const BlendState NonPremultiplied;

private:
    template <typename T>
    void set(T State::*field, T value)
    {
        ThrowIfBound();
        (*state_).*field = value;
    }

    std::shared_ptr<State> state_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
