#pragma once

#include "framework/graphics/Blend.h"
#include "framework/graphics/BlendFunction.h"
#include "framework/graphics/ColorWriteChannels.h"
#include "framework/graphics/GraphicsStateObject.h"
#include "framework/math/Color.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

struct BlendStateSettings {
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
};

// How a draw's colour combines with the target's. Read-only once a device has
// bound it. A copy is a fresh, unbound clone; assignment makes both objects
// one logical state.
class BlendState : public GraphicsStateObject<BlendStateSettings, "BlendState"> {
public:
    using State = BlendStateSettings;

    BlendState();
    BlendState(const std::string& name, Blend colorSourceBlend, Blend alphaSourceBlend, Blend colorDestinationBlend,
               Blend alphaDestinationBlend);

    BlendFunction getAlphaBlendFunctionProperty() const { return settings().AlphaBlendFunction; }
    Blend getAlphaDestinationBlendProperty() const { return settings().AlphaDestinationBlend; }
    Blend getAlphaSourceBlendProperty() const { return settings().AlphaSourceBlend; }
    BlendFunction getColorBlendFunctionProperty() const { return settings().ColorBlendFunction; }
    Blend getColorDestinationBlendProperty() const { return settings().ColorDestinationBlend; }
    Blend getColorSourceBlendProperty() const { return settings().ColorSourceBlend; }
    ColorWriteChannels getColorWriteChannelsProperty() const { return settings().ColorWriteChannels0; }
    ColorWriteChannels getColorWriteChannels1Property() const { return settings().ColorWriteChannels1; }
    ColorWriteChannels getColorWriteChannels2Property() const { return settings().ColorWriteChannels2; }
    ColorWriteChannels getColorWriteChannels3Property() const { return settings().ColorWriteChannels3; }
    Color getBlendFactorProperty() const { return settings().BlendFactor; }
    std::int32_t getMultiSampleMaskProperty() const { return settings().MultiSampleMask; }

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

    static const BlendState Opaque;
    static const BlendState AlphaBlend;
    static const BlendState Additive;
    static const BlendState NonPremultiplied;
};

}  // namespace Microsoft::Xna::Framework::Graphics
