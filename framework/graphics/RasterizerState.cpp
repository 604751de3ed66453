#include "framework/graphics/RasterizerState.h"

#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

namespace Microsoft::Xna::Framework::Graphics {

const RasterizerState RasterizerState::CullClockwise("RasterizerState.CullClockwise", CullMode::CullClockwiseFace);
const RasterizerState RasterizerState::CullCounterClockwise("RasterizerState.CullCounterClockwise",
                                                            CullMode::CullCounterClockwiseFace);
const RasterizerState RasterizerState::CullNone("RasterizerState.CullNone", CullMode::None);

RasterizerState::RasterizerState() : GraphicsResource(nullptr), state_(std::make_shared<State>())
{
}

RasterizerState::RasterizerState(const std::string& name, CullMode mode) : RasterizerState()
{
    setNameProperty(name);
    state_->Cull = mode;
    state_->bound = true;
}

RasterizerState::RasterizerState(const RasterizerState& other)
    : GraphicsResource(other), state_(std::make_shared<State>(*other.state_))
{
    state_->bound = false;
    state_->disposed = false;
}

RasterizerState& RasterizerState::operator=(const RasterizerState& other)
{
    if (&other != this) {
        GraphicsResource::operator=(other);
        state_ = other.state_;
        ShareResourceIdentityWith(other);
    }
    return *this;
}

void RasterizerState::setCullModeProperty(CullMode value)
{
    ThrowIfBound();
    state_->Cull = value;
}

void RasterizerState::setFillModeProperty(FillMode value)
{
    ThrowIfBound();
    state_->Fill = value;
}

void RasterizerState::setScissorTestEnableProperty(bool value)
{
    ThrowIfBound();
    state_->ScissorTestEnable = value;
}

void RasterizerState::ThrowIfBound() const
{
    if (state_->bound) {
        throw System::InvalidOperationException(
            "Cannot change read-only RasterizerState. State objects become read-only the first time they are bound "
            "to a GraphicsDevice. To change property values, create a new RasterizerState instance.");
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

const std::string& RasterizerState::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.RasterizerState";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
