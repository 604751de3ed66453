#include "engine/DebugLineEffect.h"

#include "framework/graphics/GpuDrawParams.h"

namespace VraEngine::Graphics {

DebugLineEffect::DebugLineEffect(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device) : Effect(device) {}

void DebugLineEffect::FillGpuDrawParams(VRA::Internal::Renderers::GpuDrawParams& params) const
{
    params.vertexColorEnabled = true;
    params.lightingEnabled = false;
    params.textureEnabled = false;
    params.fogEnabled = false;
}

}  // namespace VraEngine::Graphics
