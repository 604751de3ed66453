#pragma once

#include "framework/graphics/BlendState.h"
#include "framework/graphics/CompiledEffectSamplerChange.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"

#include <vector>

namespace VRA::Internal::Renderers {

// The render and sampler states a pass asks the device for.
struct CompiledEffectPassStateChanges {
    bool hasBlendState = false;
    Microsoft::Xna::Framework::Graphics::BlendState blendState;
    bool hasDepthStencilState = false;
    Microsoft::Xna::Framework::Graphics::DepthStencilState depthStencilState;
    bool hasRasterizerState = false;
    Microsoft::Xna::Framework::Graphics::RasterizerState rasterizerState;
    std::vector<CompiledEffectSamplerChange> samplerChanges;
};

}  // namespace VRA::Internal::Renderers
