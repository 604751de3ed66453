#pragma once

#include "framework/graphics/CullMode.h"
#include "framework/graphics/FillMode.h"
#include "framework/graphics/GraphicsStateObject.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

struct RasterizerStateSettings {
    Graphics::CullMode CullMode = Graphics::CullMode::CullCounterClockwiseFace;
    float DepthBias = 0.0f;
    Graphics::FillMode FillMode = Graphics::FillMode::Solid;
    bool MultiSampleAntiAlias = true;
    bool ScissorTestEnable = false;
    float SlopeScaleDepthBias = 0.0f;
};

// How primitives become pixels. Read-only once a device has bound it. A copy
// is a fresh, unbound clone; assignment makes both objects one logical state.
class RasterizerState : public GraphicsStateObject<RasterizerStateSettings, "RasterizerState"> {
public:
    using State = RasterizerStateSettings;

    RasterizerState();
    RasterizerState(const std::string& name, Graphics::CullMode mode);

    Graphics::CullMode getCullModeProperty() const { return settings().CullMode; }
    float getDepthBiasProperty() const { return settings().DepthBias; }
    Graphics::FillMode getFillModeProperty() const { return settings().FillMode; }
    bool getMultiSampleAntiAliasProperty() const { return settings().MultiSampleAntiAlias; }
    bool getScissorTestEnableProperty() const { return settings().ScissorTestEnable; }
    float getSlopeScaleDepthBiasProperty() const { return settings().SlopeScaleDepthBias; }

    void setCullModeProperty(Graphics::CullMode value) { set(&State::CullMode, value); }
    void setDepthBiasProperty(float value) { set(&State::DepthBias, value); }
    void setFillModeProperty(Graphics::FillMode value) { set(&State::FillMode, value); }
    void setMultiSampleAntiAliasProperty(bool value) { set(&State::MultiSampleAntiAlias, value); }
    void setScissorTestEnableProperty(bool value) { set(&State::ScissorTestEnable, value); }
    void setSlopeScaleDepthBiasProperty(float value) { set(&State::SlopeScaleDepthBias, value); }

    static const RasterizerState CullClockwise;
    static const RasterizerState CullCounterClockwise;
    static const RasterizerState CullNone;
};

}  // namespace Microsoft::Xna::Framework::Graphics
