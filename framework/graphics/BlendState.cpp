#include "framework/graphics/BlendState.h"

namespace Microsoft::Xna::Framework::Graphics {

const BlendState BlendState::Additive("BlendState.Additive", Blend::SourceAlpha, Blend::SourceAlpha, Blend::One,
                                      Blend::One);
const BlendState BlendState::AlphaBlend("BlendState.AlphaBlend", Blend::One, Blend::One, Blend::InverseSourceAlpha,
                                        Blend::InverseSourceAlpha);
const BlendState BlendState::NonPremultiplied("BlendState.NonPremultiplied", Blend::SourceAlpha, Blend::SourceAlpha,
                                              Blend::InverseSourceAlpha, Blend::InverseSourceAlpha);
const BlendState BlendState::Opaque("BlendState.Opaque", Blend::One, Blend::One, Blend::Zero, Blend::Zero);

namespace {

BlendStateSettings StockSettings(Blend colorSourceBlend, Blend alphaSourceBlend, Blend colorDestinationBlend,
                                 Blend alphaDestinationBlend)
{
    BlendStateSettings settings;
    settings.ColorSourceBlend = colorSourceBlend;
    settings.AlphaSourceBlend = alphaSourceBlend;
    settings.ColorDestinationBlend = colorDestinationBlend;
    settings.AlphaDestinationBlend = alphaDestinationBlend;
    return settings;
}

}  // namespace

BlendState::BlendState() = default;

BlendState::BlendState(const std::string& name, Blend colorSourceBlend, Blend alphaSourceBlend,
                       Blend colorDestinationBlend, Blend alphaDestinationBlend)
    : GraphicsStateObject(name,
                          StockSettings(colorSourceBlend, alphaSourceBlend, colorDestinationBlend, alphaDestinationBlend))
{
}

}  // namespace Microsoft::Xna::Framework::Graphics
