#include "framework/graphics/IEffectRenderer.h"

namespace VRA::Internal::Renderers {

void IEffectRenderer::DeclareUniformBlockEXT(int, const char* const*, const int*, int) {}
void IEffectRenderer::SetUniformFloat(const char*, float) {}
void IEffectRenderer::SetUniformInt(const char*, int) {}
void IEffectRenderer::SetUniformVec2(const char*, float, float) {}
void IEffectRenderer::SetUniformVec3(const char*, float, float, float) {}
void IEffectRenderer::SetUniformVec4(const char*, float, float, float, float) {}
void IEffectRenderer::SetUniformMat4(const char*, const float*) {}
void IEffectRenderer::SetUniformFloatArray(const char*, const float*, int) {}
void IEffectRenderer::SetUniformVec2Array(const char*, const float*, int) {}
void IEffectRenderer::SetUniformVec3Array(const char*, const float*, int) {}
void IEffectRenderer::SetUniformMat4Array(const char*, const float*, int) {}
void IEffectRenderer::BindTexture(int, ITextureRenderer*) {}
void IEffectRenderer::BindTextureCube(int, ITextureCubeRenderer*) {}
void IEffectRenderer::BindTexture3D(int, ITexture3DRenderer*) {}

}  // namespace VRA::Internal::Renderers
