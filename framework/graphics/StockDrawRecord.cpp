#include "framework/graphics/StockDrawRecord.h"

#include "framework/graphics/DirectionalLight.h"
#include "framework/graphics/GpuDrawParams.h"
#include "framework/graphics/StockFogVector.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"

namespace VRA::Internal::Graphics::StockDrawRecord {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Vector4;

void CopyVector3(float* out, const Vector3& value)
{
    out[0] = value.X;
    out[1] = value.Y;
    out[2] = value.Z;
}

Renderers::ITextureRenderer* Texture2DRenderer(const Microsoft::Xna::Framework::Graphics::Texture* texture)
{
    const auto* texture2D = dynamic_cast<const Microsoft::Xna::Framework::Graphics::Texture2D*>(texture);
    return texture2D != nullptr ? texture2D->GetTextureRendererInternal().get() : nullptr;
}

Renderers::ITextureCubeRenderer* CubeRenderer(Microsoft::Xna::Framework::Graphics::Texture* texture)
{
    const auto* cube = dynamic_cast<const Microsoft::Xna::Framework::Graphics::TextureCube*>(texture);
    return cube != nullptr ? cube->GetCubeRendererInternal().get() : nullptr;
}

Vector3 EyePosition(const Matrix& view)
{
    const Matrix inverse = Matrix::Invert(view);
    return {inverse.M41, inverse.M42, inverse.M43};
}

Vector4 PremultipliedDiffuse(const Vector3& diffuse, float alpha)
{
    return {diffuse.X * alpha, diffuse.Y * alpha, diffuse.Z * alpha, alpha};
}

void FillDiffuse(Renderers::GpuDrawParams& params, const Vector3& diffuse, float alpha)
{
    const Vector4 value = PremultipliedDiffuse(diffuse, alpha);
    params.diffuseColor[0] = value.X;
    params.diffuseColor[1] = value.Y;
    params.diffuseColor[2] = value.Z;
    params.diffuseColor[3] = value.W;
}

Vector3 LitEmissive(const Vector3& emissive, const Vector3& ambient, const Vector3& diffuse, float alpha)
{
    return {(emissive.X + ambient.X * diffuse.X) * alpha, (emissive.Y + ambient.Y * diffuse.Y) * alpha,
            (emissive.Z + ambient.Z * diffuse.Z) * alpha};
}

void FillLight(const Microsoft::Xna::Framework::Graphics::DirectionalLight& light, float* direction, float* diffuse,
               float* specular)
{
    const bool on = light.getEnabledProperty();
    CopyVector3(direction, light.getDirectionProperty());
    CopyVector3(diffuse, on ? light.getDiffuseColorProperty() : Vector3());
    if (specular != nullptr) {
        CopyVector3(specular, on ? light.getSpecularColorProperty() : Vector3());
    }
}

void FillFog(Renderers::GpuDrawParams& params, bool enabled, const Vector3& color, float fogStart, float fogEnd,
             const Matrix& worldView)
{
    params.fogEnabled = enabled;
    CopyVector3(params.fogColor, color);
    const Vector4 fog = StockFogVector(enabled, fogStart, fogEnd, worldView);
    params.fogVector[0] = fog.X;
    params.fogVector[1] = fog.Y;
    params.fogVector[2] = fog.Z;
    params.fogVector[3] = fog.W;
}

}  // namespace VRA::Internal::Graphics::StockDrawRecord
