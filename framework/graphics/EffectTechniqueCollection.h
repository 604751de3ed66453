#pragma once

#include "framework/graphics/EffectNamedCollection.h"
#include "framework/graphics/EffectTechnique.h"

namespace Microsoft::Xna::Framework::Graphics {

// The techniques of an effect.
class EffectTechniqueCollection final : public EffectNamedCollection<EffectTechnique> {};

}  // namespace Microsoft::Xna::Framework::Graphics
