#pragma once

#include "framework/graphics/StockEffectDirtyFlags.h"
#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <cstdint>

namespace VRA::Internal::Renderers {
struct GpuDrawParams;
}

namespace Microsoft::Xna::Framework::Graphics {
class EffectParameter;
}

namespace VRA::Internal::Graphics {

// The world, view and projection matrices and the fog range every stock
// effect keeps, with the dirty bits that say what its next Apply must send.
// The bits also carry the effect's own flags (colours, shader index).
class StockMatrixFogState {
public:
    const Microsoft::Xna::Framework::Matrix& World() const noexcept { return world_; }
    const Microsoft::Xna::Framework::Matrix& View() const noexcept { return view_; }
    const Microsoft::Xna::Framework::Matrix& Projection() const noexcept { return projection_; }
    bool FogEnabled() const noexcept { return fogEnabled_; }
    float FogStart() const noexcept { return fogStart_; }
    float FogEnd() const noexcept { return fogEnd_; }

    void SetWorld(const Microsoft::Xna::Framework::Matrix& value) noexcept;
    void SetView(const Microsoft::Xna::Framework::Matrix& value) noexcept;
    void SetProjection(const Microsoft::Xna::Framework::Matrix& value) noexcept;
    // Only a change touches the shader index.
    void SetFogEnabled(bool value) noexcept;
    void SetFogStart(float value) noexcept;
    void SetFogEnd(float value) noexcept;

    // A copy for a cloned effect: same values, everything to be sent again.
    StockMatrixFogState CopyForClone() const noexcept;

    void Mark(std::uint32_t bits) noexcept { dirty_ |= bits; }
    bool IsDirty(std::uint32_t bits) const noexcept { return (dirty_ & bits) != 0; }
    void Clear(std::uint32_t bits) noexcept { dirty_ &= ~bits; }

    // Sends the world-view-projection and fog plane that changed; a null
    // parameter is skipped but its bits still clear.
    void ApplyWorldViewProjAndFog(Microsoft::Xna::Framework::Graphics::EffectParameter* worldViewProj,
                                  Microsoft::Xna::Framework::Graphics::EffectParameter* fogVector);
    void FillFog(Renderers::GpuDrawParams& params, const Microsoft::Xna::Framework::Vector3& color) const;

private:
    Microsoft::Xna::Framework::Matrix world_ = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    Microsoft::Xna::Framework::Matrix view_ = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    Microsoft::Xna::Framework::Matrix projection_ = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    Microsoft::Xna::Framework::Matrix worldView_;
    bool fogEnabled_ = false;
    float fogStart_ = 0;
    float fogEnd_ = 1;
    std::uint32_t dirty_ = StockEffectDirtyFlags::All;
};

}  // namespace VRA::Internal::Graphics
