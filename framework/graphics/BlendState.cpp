#include "framework/graphics/BlendState.h"

#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Graphics {

const BlendState BlendState::Additive("BlendState.Additive", Blend::SourceAlpha, Blend::SourceAlpha, Blend::One,
                                      Blend::One);
const BlendState BlendState::AlphaBlend("BlendState.AlphaBlend", Blend::One, Blend::One, Blend::InverseSourceAlpha,
                                        Blend::InverseSourceAlpha);
const BlendState BlendState::NonPremultiplied("BlendState.NonPremultiplied", Blend::SourceAlpha, Blend::SourceAlpha,
                                              Blend::InverseSourceAlpha, Blend::InverseSourceAlpha);
const BlendState BlendState::Opaque("BlendState.Opaque", Blend::One, Blend::One, Blend::Zero, Blend::Zero);

BlendState::BlendState() : GraphicsResource(nullptr), state_(std::make_shared<State>())
{
}

BlendState::BlendState(const std::string& name, Blend colorSourceBlend, Blend alphaSourceBlend,
                       Blend colorDestinationBlend, Blend alphaDestinationBlend)
    : BlendState()
{
    setNameProperty(name);
    state_->ColorSourceBlend = colorSourceBlend;
    state_->AlphaSourceBlend = alphaSourceBlend;
    state_->ColorDestinationBlend = colorDestinationBlend;
    state_->AlphaDestinationBlend = alphaDestinationBlend;
    state_->bound = true;
    state_->stock = true;
}

BlendState::BlendState(const BlendState& other)
    : GraphicsResource(other), state_(std::make_shared<State>(*other.state_))
{
    state_->bound = false;
    state_->disposed = false;
    state_->stock = false;
}

BlendState& BlendState::operator=(const BlendState& other)
{
    if (&other == this) {
        return *this;
    }
    GraphicsResource::operator=(other);
    state_ = other.state_;
    ShareResourceIdentityWith(other);
    return *this;
}

void BlendState::ThrowIfBound() const
{
    if (state_->bound) {
        throw System::InvalidOperationException(
            "Cannot change read-only BlendState. State objects become read-only the first time they are bound to a "
            "GraphicsDevice. To change property values, create a new BlendState instance.");
    }
}

void BlendState::BindForUse(GraphicsDevice* device) const
{
    if (state_->disposed || getIsDisposedProperty()) {
        throw System::ObjectDisposedException("BlendState");
    }
    state_->bound = true;
    BindSharedResourceIdentityToDevice(device);
}

void BlendState::Dispose(bool disposing)
{
    if (state_->stock) {
        // An alias of a stock state (a device's current state, say) goes alone:
        // the stock instance stays usable for every other device.
        state_ = std::make_shared<State>(*state_);
        state_->stock = false;
        DetachSharedIdentity();
        EnsureSharedIdentity();
    }
    state_->disposed = true;
    GraphicsResource::Dispose(disposing);
}

const std::string& BlendState::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.BlendState";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
