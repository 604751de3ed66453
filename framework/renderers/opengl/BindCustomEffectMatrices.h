#pragma once

#include "framework/graphics/IEffectRenderer.h"
#include "framework/math/Matrix.h"

namespace VRA::Internal::Renderers::VudoZI {

// Makes the effect's program current and gives it "World", "View" and "Projection".
void BindCustomEffectMatrices(IEffectRenderer& effect, const Microsoft::Xna::Framework::Matrix& world,
    const Microsoft::Xna::Framework::Matrix& view, const Microsoft::Xna::Framework::Matrix& projection);

}  // namespace VRA::Internal::Renderers::VudoZI
