#pragma once

#include "framework/graphics/DirectionalLight.h"

namespace VRA::Internal::Renderers {
struct GpuDrawParams;
}

namespace Microsoft::Xna::Framework::Graphics {
class EffectParameterCollection;
}

namespace VRA::Internal::Graphics {

// The three directional lights of a lit stock effect, bound to its
// DirLight0..2 parameters. Effects without specular lights bind none.
class StockLightRig {
public:
    // Copies the light values of `source` (the original of a clone) if given.
    void Bind(Microsoft::Xna::Framework::Graphics::EffectParameterCollection& parameters, bool withSpecular,
              const StockLightRig* source);

    Microsoft::Xna::Framework::Graphics::DirectionalLight* Light0() noexcept { return &light0_; }
    Microsoft::Xna::Framework::Graphics::DirectionalLight* Light1() noexcept { return &light1_; }
    Microsoft::Xna::Framework::Graphics::DirectionalLight* Light2() noexcept { return &light2_; }

    void EnableDefaults();
    // Picks the cheaper one-light shaders.
    bool OnlyFirstMayShine() const;
    void Fill(Renderers::GpuDrawParams& params, bool withSpecular) const;

private:
    Microsoft::Xna::Framework::Graphics::DirectionalLight light0_;
    Microsoft::Xna::Framework::Graphics::DirectionalLight light1_;
    Microsoft::Xna::Framework::Graphics::DirectionalLight light2_;
};

}  // namespace VRA::Internal::Graphics
