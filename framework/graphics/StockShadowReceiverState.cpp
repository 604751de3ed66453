#include "framework/graphics/StockShadowReceiverState.h"

#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockDrawRecord.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"
#include "runtime/ArgumentOutOfRangeException.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace VRA::Internal::Graphics {

namespace {

void copyShadowMatrix(float* out, const Microsoft::Xna::Framework::Matrix& value)
{
    static_assert(sizeof(Microsoft::Xna::Framework::Matrix) == 16 * sizeof(float));
    std::memcpy(out, &value, sizeof value);
}

}  // namespace

void StockShadowReceiverState::SetCascades(const Microsoft::Xna::Framework::Graphics::ShadowCascadeStateEXT& state)
{
    using Microsoft::Xna::Framework::Graphics::ShadowCascadeStateEXT;
    if (static_cast<std::uint32_t>(state.CascadeCount) > ShadowCascadeStateEXT::kMaxCascades) {
        throw System::ArgumentOutOfRangeException(std::string("state"),
                                                  std::string("Cascade count must be between zero and kMaxCascades."));
    }
    cascades = state;
}

void StockShadowReceiverState::Fill(Renderers::GpuDrawParams& params) const
{
    params.shadowsEnabled = shadowsEnabled && shadowMap != nullptr;
    params.shadowPcfRadius = shadowFilterRadius;
    params.shadowBias = shadowDepthBias;

    const auto& light = punctualLight;
    if (light.Kind != 0) {
        params.punctualKind = light.Kind == 1 ? 1u : 2u;
        StockDrawRecord::CopyVector3(params.punctualPosition, light.Position);
        StockDrawRecord::CopyVector3(params.punctualDirection, light.Direction);
        StockDrawRecord::CopyVector3(params.punctualDiffuse, light.Diffuse);
        params.punctualRange = light.Range;
        params.punctualCosInner = std::cos(light.InnerConeAngle);
        params.punctualCosOuter = std::cos(light.OuterConeAngle);
        params.punctualBias = light.ShadowBias;
        if (light.Kind == 1 && light.ShadowCube != nullptr) {
            params.punctualCube = light.ShadowCube->GetCubeRendererInternal().get();
        } else if (light.Kind == 2 && light.ShadowMap != nullptr) {
            params.punctualMap = light.ShadowMap->GetTextureRendererInternal().get();
            copyShadowMatrix(params.punctualViewProj, light.ShadowViewProjection);
        }
    }

    if (!params.shadowsEnabled) {
        return;
    }
    if (cascades.CascadeCount > 0) {
        params.cascadeCount = cascades.CascadeCount;
        for (int i = 0; i < cascades.CascadeCount; ++i) {
            copyShadowMatrix(params.cascadeMatrices[i], cascades.CascadeMatrices[static_cast<std::size_t>(i)]);
            params.cascadeSplits[i] = cascades.CascadeSplits[static_cast<std::size_t>(i)];
        }
        const auto& view = cascades.CameraView;
        params.cascadeViewZ[0] = view.M13;
        params.cascadeViewZ[1] = view.M23;
        params.cascadeViewZ[2] = view.M33;
        params.cascadeViewZ[3] = view.M43;
        params.cascadeBlend = cascades.CascadeBlend;
        params.cascadeDebug = cascades.CascadeDebug;
    }
    params.shadowMap = shadowMap->GetTextureRendererInternal().get();
    copyShadowMatrix(params.lightViewProj, lightViewProjection);
}

}  // namespace VRA::Internal::Graphics
