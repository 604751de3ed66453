#pragma once

#include "framework/graphics/SamplerState.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {
class Texture;
}

namespace VRA::Internal::Renderers {

// One sampler slot a pass touches. The caller assigns the state and binds the
// texture to the same slot of the pixel or vertex stage.
struct CompiledEffectSamplerChange {
    std::uint32_t slot = 0;
    bool vertex = false;
    bool hasSamplerState = false;
    // Complete: the device's slot state with the pass's changes applied.
    Microsoft::Xna::Framework::Graphics::SamplerState samplerState;
    bool hasTexture = false;
    Microsoft::Xna::Framework::Graphics::Texture* texture = nullptr;
};

}  // namespace VRA::Internal::Renderers
