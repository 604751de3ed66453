#pragma once

#include "framework/graphics/GraphicsResource.h"

#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

enum class CullMode : std::int32_t {
    None = 0,
    CullClockwiseFace = 1,
    CullCounterClockwiseFace = 2,
};

enum class FillMode : std::int32_t {
    Solid = 0,
    WireFrame = 1,
};

// Minimal stand-in for the rasterizer state: the settings the device sends,
// read-only once bound, cloned by copy and aliased by assignment.
class RasterizerState : public GraphicsResource {
public:
    struct State {
        CullMode Cull = CullMode::CullCounterClockwiseFace;
        float DepthBias = 0.0f;
        FillMode Fill = FillMode::Solid;
        bool MultiSampleAntiAlias = true;
        bool ScissorTestEnable = false;
        float SlopeScaleDepthBias = 0.0f;
        bool bound = false;
        bool disposed = false;
    };

    RasterizerState();
    RasterizerState(const std::string& name, CullMode mode);
    RasterizerState(const RasterizerState& other);
    RasterizerState& operator=(const RasterizerState& other);

    CullMode getCullModeProperty() const { return state_->Cull; }
    float getDepthBiasProperty() const { return state_->DepthBias; }
    FillMode getFillModeProperty() const { return state_->Fill; }
    bool getMultiSampleAntiAliasProperty() const { return state_->MultiSampleAntiAlias; }
    bool getScissorTestEnableProperty() const { return state_->ScissorTestEnable; }
    float getSlopeScaleDepthBiasProperty() const { return state_->SlopeScaleDepthBias; }
    void setCullModeProperty(CullMode value);
    void setFillModeProperty(FillMode value);
    void setScissorTestEnableProperty(bool value);

    void ThrowIfBound() const;
    void BindForUse(GraphicsDevice* device) const;
    bool SharesSettingsWith(const RasterizerState& other) const { return state_ == other.state_; }
    const std::string& GetTypeName() const override;

    static const RasterizerState CullClockwise;
    static const RasterizerState CullCounterClockwise;
    static const RasterizerState CullNone;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
