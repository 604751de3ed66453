#pragma once

#include "framework/graphics/BlendState.h"
#include "framework/graphics/CompiledEffectLegacyBumpMapEnvChange.h"
#include "framework/graphics/CompiledEffectSamplerChange.h"
#include "framework/graphics/DepthStencilState.h"
#include "framework/graphics/RasterizerState.h"

#include <vector>

namespace VRA::Internal::Renderers {

// The XNA states a pass sets. Each state is complete (the device's with the
// pass's changes) and a writable copy of its own; a flag says whether the pass
// mentions the group at all.
struct CompiledEffectPassStateChanges {
    bool hasBlendState = false;
    Microsoft::Xna::Framework::Graphics::BlendState blendState;
    bool hasDepthStencilState = false;
    Microsoft::Xna::Framework::Graphics::DepthStencilState depthStencilState;
    bool hasRasterizerState = false;
    Microsoft::Xna::Framework::Graphics::RasterizerState rasterizerState;
    // Applied in order; a later record for the same slot wins.
    std::vector<CompiledEffectSamplerChange> samplers;
    // At most one record per stage.
    std::vector<CompiledEffectLegacyBumpMapEnvChange> legacyBumpMapEnvChanges;
};

}  // namespace VRA::Internal::Renderers
