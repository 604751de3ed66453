#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

namespace VRA::Internal::Renderers {
class ITextureCubeRenderer;
class ITextureRenderer;
struct GpuDrawParams;
}  // namespace VRA::Internal::Renderers

namespace Microsoft::Xna::Framework::Graphics {
class DirectionalLight;
class Texture;
}  // namespace Microsoft::Xna::Framework::Graphics

// What the stock effects compute alike, for their parameters and draw records.
namespace VRA::Internal::Graphics::StockDrawRecord {

void CopyVector3(float* out, const Microsoft::Xna::Framework::Vector3& value);
// Null unless the texture is a 2-D texture.
Renderers::ITextureRenderer* Texture2DRenderer(const Microsoft::Xna::Framework::Graphics::Texture* texture);
// Null unless the texture is a cube map.
Renderers::ITextureCubeRenderer* CubeRenderer(Microsoft::Xna::Framework::Graphics::Texture* texture);
Microsoft::Xna::Framework::Vector3 EyePosition(const Microsoft::Xna::Framework::Matrix& view);
// (diffuse * alpha, alpha).
Microsoft::Xna::Framework::Vector4 PremultipliedDiffuse(const Microsoft::Xna::Framework::Vector3& diffuse,
                                                        float alpha);
// The record's diffuseColor: (diffuse * alpha, alpha).
void FillDiffuse(Renderers::GpuDrawParams& params, const Microsoft::Xna::Framework::Vector3& diffuse, float alpha);
// (emissive + ambient * diffuse) * alpha, per component.
Microsoft::Xna::Framework::Vector3 LitEmissive(const Microsoft::Xna::Framework::Vector3& emissive,
                                               const Microsoft::Xna::Framework::Vector3& ambient,
                                               const Microsoft::Xna::Framework::Vector3& diffuse, float alpha);
// A disabled light shines black; `specular` may be null.
void FillLight(const Microsoft::Xna::Framework::Graphics::DirectionalLight& light, float* direction, float* diffuse,
               float* specular);
void FillFog(Renderers::GpuDrawParams& params, bool enabled, const Microsoft::Xna::Framework::Vector3& color,
             float fogStart, float fogEnd, const Microsoft::Xna::Framework::Matrix& worldView);

}  // namespace VRA::Internal::Graphics::StockDrawRecord
