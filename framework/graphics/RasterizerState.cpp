#include "framework/graphics/RasterizerState.h"

#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Graphics {

const RasterizerState RasterizerState::CullClockwise("RasterizerState.CullClockwise", CullMode::CullClockwiseFace);
const RasterizerState RasterizerState::CullCounterClockwise(
    "RasterizerState.CullCounterClockwise", CullMode::CullCounterClockwiseFace);
const RasterizerState RasterizerState::CullNone("RasterizerState.CullNone", CullMode::None);

RasterizerState::RasterizerState() : GraphicsResource(nullptr), state_(std::make_shared<State>()) {}

RasterizerState::RasterizerState(const std::string& name, Graphics::CullMode mode) : RasterizerState()
{
    setNameProperty(name);
    state_->CullMode = mode;
    state_->bound = true;
    state_->stock = true;
}

RasterizerState::RasterizerState(const RasterizerState& other)
    : GraphicsResource(other), state_(std::make_shared<State>(*other.state_))
{
    state_->bound = false;
    state_->disposed = false;
    state_->stock = false;
}

RasterizerState& RasterizerState::operator=(const RasterizerState& other)
{
    if (&other == this) {
        return *this;
    }
    GraphicsResource::operator=(other);
    state_ = other.state_;
    ShareResourceIdentityWith(other);
    return *this;
}

void RasterizerState::ThrowIfBound() const
{
    if (state_->bound) {
        throw System::InvalidOperationException(
            "Cannot change read-only RasterizerState. State objects become read-only the first time they are bound to "
            "a GraphicsDevice. To change property values, create a new RasterizerState instance.");
    }
}

void RasterizerState::BindForUse(GraphicsDevice* device) const
{
    if (state_->disposed || getIsDisposedProperty()) {
        throw System::ObjectDisposedException("RasterizerState");
    }
    state_->bound = true;
    BindSharedResourceIdentityToDevice(device);
}

void RasterizerState::Dispose(bool disposing)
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

const std::string& RasterizerState::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.RasterizerState";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
