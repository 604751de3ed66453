#include "framework/graphics/DepthStencilState.h"

#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Graphics {

const DepthStencilState DepthStencilState::Default("DepthStencilState.Default", true, true);
const DepthStencilState DepthStencilState::DepthRead("DepthStencilState.DepthRead", true, false);
const DepthStencilState DepthStencilState::None("DepthStencilState.None", false, false);

DepthStencilState::DepthStencilState() : GraphicsResource(nullptr), state_(std::make_shared<State>())
{
}

DepthStencilState::DepthStencilState(const std::string& name, bool depthBufferEnable, bool depthBufferWriteEnable)
    : DepthStencilState()
{
    setNameProperty(name);
    state_->DepthBufferEnable = depthBufferEnable;
    state_->DepthBufferWriteEnable = depthBufferWriteEnable;
    state_->bound = true;
    state_->stock = true;
}

DepthStencilState::DepthStencilState(const DepthStencilState& other)
    : GraphicsResource(other), state_(std::make_shared<State>(*other.state_))
{
    state_->bound = false;
    state_->disposed = false;
    state_->stock = false;
}

DepthStencilState& DepthStencilState::operator=(const DepthStencilState& other)
{
    if (&other == this) {
        return *this;
    }
    GraphicsResource::operator=(other);
    state_ = other.state_;
    ShareResourceIdentityWith(other);
    return *this;
}

void DepthStencilState::ThrowIfBound() const
{
    if (state_->bound) {
        throw System::InvalidOperationException(
            "Cannot change read-only DepthStencilState. State objects become read-only the first time they are bound to a "
            "GraphicsDevice. To change property values, create a new DepthStencilState instance.");
    }
}

void DepthStencilState::BindForUse(GraphicsDevice* device) const
{
    if (state_->disposed || getIsDisposedProperty()) {
        throw System::ObjectDisposedException("DepthStencilState");
    }
    state_->bound = true;
    BindSharedResourceIdentityToDevice(device);
}

void DepthStencilState::Dispose(bool disposing)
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

const std::string& DepthStencilState::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.DepthStencilState";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
