#pragma once

#include "framework/graphics/CompareFunction.h"
#include "framework/graphics/GraphicsResource.h"
#include "framework/graphics/StencilOperation.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// How a draw tests and writes depth and stencil. Read-only once a device has
// bound it. A copy is a fresh, unbound clone; assignment makes both objects
// one logical state.
class DepthStencilState : public GraphicsResource {
public:
    struct State {
        bool DepthBufferEnable = true;
        bool DepthBufferWriteEnable = true;
        CompareFunction DepthBufferFunction = CompareFunction::LessEqual;
        bool StencilEnable = false;
        CompareFunction StencilFunction = CompareFunction::Always;
        std::int32_t StencilMask = -1;
        std::int32_t StencilWriteMask = -1;
        std::int32_t ReferenceStencil = 0;
        StencilOperation StencilFail = StencilOperation::Keep;
        StencilOperation StencilDepthBufferFail = StencilOperation::Keep;
        StencilOperation StencilPass = StencilOperation::Keep;
        bool TwoSidedStencilMode = false;
        CompareFunction CounterClockwiseStencilFunction = CompareFunction::Always;
        StencilOperation CounterClockwiseStencilFail = StencilOperation::Keep;
        StencilOperation CounterClockwiseStencilDepthBufferFail = StencilOperation::Keep;
        StencilOperation CounterClockwiseStencilPass = StencilOperation::Keep;
        bool bound = false;
        bool disposed = false;
        // One of the process-wide stock records; never disposed through an alias.
        bool stock = false;
    };

    DepthStencilState();
    DepthStencilState(const std::string& name, bool depthBufferEnable, bool depthBufferWriteEnable);
    DepthStencilState(const DepthStencilState& other);
    DepthStencilState& operator=(const DepthStencilState& other);

    bool getDepthBufferEnableProperty() const { return state_->DepthBufferEnable; }
    bool getDepthBufferWriteEnableProperty() const { return state_->DepthBufferWriteEnable; }
    CompareFunction getDepthBufferFunctionProperty() const { return state_->DepthBufferFunction; }
    bool getStencilEnableProperty() const { return state_->StencilEnable; }
    CompareFunction getStencilFunctionProperty() const { return state_->StencilFunction; }
    std::int32_t getStencilMaskProperty() const { return state_->StencilMask; }
    std::int32_t getStencilWriteMaskProperty() const { return state_->StencilWriteMask; }
    std::int32_t getReferenceStencilProperty() const { return state_->ReferenceStencil; }
    StencilOperation getStencilFailProperty() const { return state_->StencilFail; }
    StencilOperation getStencilDepthBufferFailProperty() const { return state_->StencilDepthBufferFail; }
    StencilOperation getStencilPassProperty() const { return state_->StencilPass; }
    bool getTwoSidedStencilModeProperty() const { return state_->TwoSidedStencilMode; }
    CompareFunction getCounterClockwiseStencilFunctionProperty() const { return state_->CounterClockwiseStencilFunction; }
    StencilOperation getCounterClockwiseStencilFailProperty() const { return state_->CounterClockwiseStencilFail; }
    StencilOperation getCounterClockwiseStencilDepthBufferFailProperty() const
    {
        return state_->CounterClockwiseStencilDepthBufferFail;
    }
    StencilOperation getCounterClockwiseStencilPassProperty() const { return state_->CounterClockwiseStencilPass; }

    void setDepthBufferEnableProperty(bool value) { set(&State::DepthBufferEnable, value); }
    void setDepthBufferWriteEnableProperty(bool value) { set(&State::DepthBufferWriteEnable, value); }
    void setDepthBufferFunctionProperty(CompareFunction value) { set(&State::DepthBufferFunction, value); }
    void setStencilEnableProperty(bool value) { set(&State::StencilEnable, value); }
    void setStencilFunctionProperty(CompareFunction value) { set(&State::StencilFunction, value); }
    void setStencilMaskProperty(std::int32_t value) { set(&State::StencilMask, value); }
    void setStencilWriteMaskProperty(std::int32_t value) { set(&State::StencilWriteMask, value); }
    void setReferenceStencilProperty(std::int32_t value) { set(&State::ReferenceStencil, value); }
    void setStencilFailProperty(StencilOperation value) { set(&State::StencilFail, value); }
    void setStencilDepthBufferFailProperty(StencilOperation value) { set(&State::StencilDepthBufferFail, value); }
    void setStencilPassProperty(StencilOperation value) { set(&State::StencilPass, value); }
    void setTwoSidedStencilModeProperty(bool value) { set(&State::TwoSidedStencilMode, value); }
    void setCounterClockwiseStencilFunctionProperty(CompareFunction value)
    {
        set(&State::CounterClockwiseStencilFunction, value);
    }
    void setCounterClockwiseStencilFailProperty(StencilOperation value) { set(&State::CounterClockwiseStencilFail, value); }
    void setCounterClockwiseStencilDepthBufferFailProperty(StencilOperation value)
    {
        set(&State::CounterClockwiseStencilDepthBufferFail, value);
    }
    void setCounterClockwiseStencilPassProperty(StencilOperation value) { set(&State::CounterClockwiseStencilPass, value); }

    void ThrowIfBound() const;
    // Makes the settings read-only and ties the state to the device.
    void BindForUse(GraphicsDevice* device) const;
    bool SharesSettingsWith(const DepthStencilState& other) const { return state_ == other.state_; }

    using GraphicsResource::Dispose;
    void Dispose(bool disposing) override;
    const std::string& GetTypeName() const override;

    static const DepthStencilState Default;
    static const DepthStencilState DepthRead;
    static const DepthStencilState None;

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
