#pragma once

#include "framework/graphics/PunctualLightEXT.h"
#include "framework/graphics/ShadowCascadeStateEXT.h"
#include "framework/math/Matrix.h"

namespace VRA::Internal::Renderers {
struct GpuDrawParams;
}

namespace Microsoft::Xna::Framework::Graphics {
class Texture2D;
}

namespace VRA::Internal::Graphics {

// What a lit stock effect knows about the shadows it receives and its one
// punctual light. None of it is a shader parameter, so none of it is dirty.
struct StockShadowReceiverState {
    Microsoft::Xna::Framework::Graphics::Texture2D* shadowMap = nullptr;
    Microsoft::Xna::Framework::Matrix lightViewProjection;
    bool shadowsEnabled = false;
    float shadowDepthBias = 0.0015f;
    int shadowFilterRadius = 1;
    Microsoft::Xna::Framework::Graphics::ShadowCascadeStateEXT cascades;
    Microsoft::Xna::Framework::Graphics::PunctualLightEXT punctualLight;

    // Refuses a cascade count outside 0..kMaxCascades.
    void SetCascades(const Microsoft::Xna::Framework::Graphics::ShadowCascadeStateEXT& state);
    // Shadows count only with a shadow map to sample.
    void Fill(Renderers::GpuDrawParams& params) const;
};

}  // namespace VRA::Internal::Graphics
