#pragma once

#include "framework/graphics/CompiledEffectDescription.h"
#include "framework/shader_translator/vrashader_effects.h"

namespace VRA::Internal::Renderers::VraShaderEffect {

// Describes an effect that passed ValidateNativeEffect for Effect. The effect
// binary is untrusted: every count is checked, and the whole description
// shares one budget of items and one of value bytes.
CompiledEffectDescription BuildDescription(const VRASHADER_effect* effect);

}  // namespace VRA::Internal::Renderers::VraShaderEffect
