#pragma once

#include "framework/graphics/SamplerState.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {
class Texture;
}

namespace VRA::Internal::Renderers {

// One sampler slot a pass sets: its state, its texture, or both.
struct CompiledEffectSamplerChange {
    std::int32_t samplerIndex = 0;
    bool vertexSampler = false;
    bool hasState = false;
    Microsoft::Xna::Framework::Graphics::SamplerState state;
    bool hasTexture = false;
    Microsoft::Xna::Framework::Graphics::Texture* texture = nullptr;
};

}  // namespace VRA::Internal::Renderers
