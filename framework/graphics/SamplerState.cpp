#include "framework/graphics/SamplerState.h"

#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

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

void ThrowIfDisposed(const SamplerState::State& state, const SamplerState& sampler)
{
    if (state.disposed || sampler.getIsDisposedProperty()) {
        throw System::ObjectDisposedException("SamplerState");
    }
}

}  // namespace

SamplerState::SamplerState() : GraphicsResource(nullptr), state_(std::make_shared<State>()) {}

SamplerState::SamplerState(const std::string& name, TextureFilter filter, TextureAddressMode addressU,
    TextureAddressMode addressV, TextureAddressMode addressW)
    : SamplerState()
{
    setNameProperty(name);
    state_->Filter = filter;
    state_->AddressU = addressU;
    state_->AddressV = addressV;
    state_->AddressW = addressW;
    state_->bound = true;
    state_->stock = true;
}

SamplerState::SamplerState(const SamplerState& other)
    : GraphicsResource(other), state_(std::make_shared<State>(*other.state_))
{
    state_->bound = false;
    state_->disposed = false;
    state_->stock = false;
}

SamplerState& SamplerState::operator=(const SamplerState& other)
{
    if (&other == this || state_ == other.state_) {
        return *this;
    }
    if (isCollectionSlot_) {
        ThrowIfDisposed(*other.state_, other);
        other.state_->bound = true;
        other.BindSharedResourceIdentityToDevice(slotDevice_);
    }
    const bool wasSlot = isCollectionSlot_;
    GraphicsDevice* const device = slotDevice_;
    GraphicsResource::operator=(other);
    state_ = other.state_;
    ShareResourceIdentityWith(other);
    isCollectionSlot_ = wasSlot;
    slotDevice_ = device;
    return *this;
}

void SamplerState::ThrowIfBound() const
{
    if (state_->bound) {
        throw System::InvalidOperationException(
            "Cannot change read-only SamplerState. State objects become read-only the first time they are bound to a "
            "GraphicsDevice. To change property values, create a new SamplerState instance.");
    }
}

void SamplerState::BindForUse(GraphicsDevice* device) const
{
    ThrowIfDisposed(*state_, *this);
    state_->bound = true;
    BindSharedResourceIdentityToDevice(device);
}

void SamplerState::MarkCollectionSlot(GraphicsDevice* device)
{
    isCollectionSlot_ = true;
    slotDevice_ = device;
    BindForUse(device);
}

void SamplerState::Dispose(bool disposing)
{
    if (state_->stock) {
        // An alias of a stock state (a device's sampler slot, say) goes alone:
        // the stock instance stays usable for every other device.
        state_ = std::make_shared<State>(*state_);
        state_->stock = false;
        DetachSharedIdentity();
        EnsureSharedIdentity();
    }
    state_->disposed = true;
    GraphicsResource::Dispose(disposing);
}

const std::string& SamplerState::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.SamplerState";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
