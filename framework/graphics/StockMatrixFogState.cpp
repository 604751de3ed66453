#include "framework/graphics/StockMatrixFogState.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/StockFogVector.h"
#include "framework/math/Vector4.h"

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;
namespace Dirty = StockEffectDirtyFlags;

void StockMatrixFogState::SetWorld(const Matrix& value) noexcept
{
    world_ = value;
    dirty_ |= Dirty::WorldViewProj | Dirty::World | Dirty::Fog;
}

void StockMatrixFogState::SetView(const Matrix& value) noexcept
{
    view_ = value;
    dirty_ |= Dirty::WorldViewProj | Dirty::EyePosition | Dirty::Fog;
}

void StockMatrixFogState::SetProjection(const Matrix& value) noexcept
{
    projection_ = value;
    dirty_ |= Dirty::WorldViewProj;
}

void StockMatrixFogState::SetFogEnabled(bool value) noexcept
{
    if (fogEnabled_ != value) {
        fogEnabled_ = value;
        dirty_ |= Dirty::FogEnable | Dirty::ShaderIndex;
    }
}

void StockMatrixFogState::SetFogStart(float value) noexcept
{
    fogStart_ = value;
    dirty_ |= Dirty::Fog;
}

void StockMatrixFogState::SetFogEnd(float value) noexcept
{
    fogEnd_ = value;
    dirty_ |= Dirty::Fog;
}

StockMatrixFogState StockMatrixFogState::CopyForClone() const noexcept
{
    StockMatrixFogState copy = *this;
    copy.dirty_ = Dirty::All;
    return copy;
}

void StockMatrixFogState::ApplyWorldViewProjAndFog(Microsoft::Xna::Framework::Graphics::EffectParameter* worldViewProj,
                                                   Microsoft::Xna::Framework::Graphics::EffectParameter* fogVector)
{
    if (IsDirty(Dirty::WorldViewProj)) {
        worldView_ = world_ * view_;
        if (worldViewProj != nullptr) {
            worldViewProj->SetValue(worldView_ * projection_);
        }
        Clear(Dirty::WorldViewProj);
    }
    if (fogEnabled_ && IsDirty(Dirty::Fog | Dirty::FogEnable)) {
        if (fogVector != nullptr) {
            fogVector->SetValue(StockFogVector(true, fogStart_, fogEnd_, worldView_));
        }
        Clear(Dirty::Fog | Dirty::FogEnable);
    } else if (!fogEnabled_ && IsDirty(Dirty::FogEnable)) {
        if (fogVector != nullptr) {
            fogVector->SetValue(Vector4());
        }
        Clear(Dirty::FogEnable);
    }
}

void StockMatrixFogState::FillFog(Renderers::GpuDrawParams& params, const Vector3& color) const
{
    StockDrawRecord::FillFog(params, fogEnabled_, color, fogStart_, fogEnd_, world_ * view_);
}

}  // namespace VRA::Internal::Graphics
