#pragma once

#include "framework/graphics/CompareFunction.h"
#include "framework/graphics/GraphicsStateObject.h"
#include "framework/graphics/StencilOperation.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

struct DepthStencilStateSettings {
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
};

// How a draw tests and writes depth and stencil. Read-only once a device has
// bound it. A copy is a fresh, unbound clone; assignment makes both objects
// one logical state.
class DepthStencilState : public GraphicsStateObject<DepthStencilStateSettings, "DepthStencilState"> {
public:
    using State = DepthStencilStateSettings;

    DepthStencilState();
    DepthStencilState(const std::string& name, bool depthBufferEnable, bool depthBufferWriteEnable);

    bool getDepthBufferEnableProperty() const { return settings().DepthBufferEnable; }
    bool getDepthBufferWriteEnableProperty() const { return settings().DepthBufferWriteEnable; }
    CompareFunction getDepthBufferFunctionProperty() const { return settings().DepthBufferFunction; }
    bool getStencilEnableProperty() const { return settings().StencilEnable; }
    CompareFunction getStencilFunctionProperty() const { return settings().StencilFunction; }
    std::int32_t getStencilMaskProperty() const { return settings().StencilMask; }
    std::int32_t getStencilWriteMaskProperty() const { return settings().StencilWriteMask; }
    std::int32_t getReferenceStencilProperty() const { return settings().ReferenceStencil; }
    StencilOperation getStencilFailProperty() const { return settings().StencilFail; }
    StencilOperation getStencilDepthBufferFailProperty() const { return settings().StencilDepthBufferFail; }
    StencilOperation getStencilPassProperty() const { return settings().StencilPass; }
    bool getTwoSidedStencilModeProperty() const { return settings().TwoSidedStencilMode; }
    CompareFunction getCounterClockwiseStencilFunctionProperty() const { return settings().CounterClockwiseStencilFunction; }
    StencilOperation getCounterClockwiseStencilFailProperty() const { return settings().CounterClockwiseStencilFail; }
    StencilOperation getCounterClockwiseStencilDepthBufferFailProperty() const
    {
        return settings().CounterClockwiseStencilDepthBufferFail;
    }
    StencilOperation getCounterClockwiseStencilPassProperty() const { return settings().CounterClockwiseStencilPass; }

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

    static const DepthStencilState Default;
    static const DepthStencilState DepthRead;
    static const DepthStencilState None;
};

}  // namespace Microsoft::Xna::Framework::Graphics
