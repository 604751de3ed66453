#pragma once

#include "framework/graphics/CullMode.h"
#include "framework/graphics/FillMode.h"
#include "framework/graphics/GraphicsResource.h"

#include <memory>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// How primitives become pixels. Read-only once a device has bound it. A copy
// is a fresh, unbound clone; assignment makes both objects one logical state.
class RasterizerState : public GraphicsResource {
public:
    struct State {
        Graphics::CullMode CullMode = Graphics::CullMode::CullCounterClockwiseFace;
        float DepthBias = 0.0f;
        Graphics::FillMode FillMode = Graphics::FillMode::Solid;
        bool MultiSampleAntiAlias = true;
        bool ScissorTestEnable = false;
        float SlopeScaleDepthBias = 0.0f;
        bool bound = false;
        bool disposed = false;
        // One of the process-wide stock records; never disposed through an alias.
        bool stock = false;
    };

    RasterizerState();
    RasterizerState(const std::string& name, Graphics::CullMode mode);
    RasterizerState(const RasterizerState& other);
    RasterizerState& operator=(const RasterizerState& other);

    Graphics::CullMode getCullModeProperty() const { return state_->CullMode; }
    float getDepthBiasProperty() const { return state_->DepthBias; }
    Graphics::FillMode getFillModeProperty() const { return state_->FillMode; }
    bool getMultiSampleAntiAliasProperty() const { return state_->MultiSampleAntiAlias; }
    bool getScissorTestEnableProperty() const { return state_->ScissorTestEnable; }
    float getSlopeScaleDepthBiasProperty() const { return state_->SlopeScaleDepthBias; }

    void setCullModeProperty(Graphics::CullMode value) { set(&State::CullMode, value); }
    void setDepthBiasProperty(float value) { set(&State::DepthBias, value); }
    void setFillModeProperty(Graphics::FillMode value) { set(&State::FillMode, value); }
    void setMultiSampleAntiAliasProperty(bool value) { set(&State::MultiSampleAntiAlias, value); }
    void setScissorTestEnableProperty(bool value) { set(&State::ScissorTestEnable, value); }
    void setSlopeScaleDepthBiasProperty(float value) { set(&State::SlopeScaleDepthBias, value); }

    void ThrowIfBound() const;
    // Makes the settings read-only and ties the state to the device.
    void BindForUse(GraphicsDevice* device) const;
    bool SharesSettingsWith(const RasterizerState& other) const { return state_ == other.state_; }

    using GraphicsResource::Dispose;
    void Dispose(bool disposing) override;
    const std::string& GetTypeName() const override;

    static const RasterizerState CullClockwise;
    static const RasterizerState CullCounterClockwise;
    static const RasterizerState CullNone;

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
