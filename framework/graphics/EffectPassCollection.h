#pragma once

#include "framework/graphics/EffectNamedCollection.h"
#include "framework/graphics/EffectPass.h"

namespace Microsoft::Xna::Framework::Graphics {

// The passes of a technique.
class EffectPassCollection final : public EffectNamedCollection<EffectPass> {};

}  // namespace Microsoft::Xna::Framework::Graphics
