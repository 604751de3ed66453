#pragma once

#include "framework/graphics/CompiledEffectDeviceState.h"
#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/renderers/opengl/vrashader_effect/SamplerTextureParameterMap.h"
#include "framework/shader_translator/vrashader_effects.h"

#include <cstddef>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class Texture;
}

namespace VRA::Internal::Renderers::VraShaderEffect {

// The texture assigned to each native parameter, by native index; null for none.
using ParameterTextures = std::vector<Microsoft::Xna::Framework::Graphics::Texture*>;

// Appends one record per register whose sampler state changes or whose
// texture is bound: the device's slot state with the pass's changes, and the
// texture the sampler draws from. What SamplerState cannot express is refused.
void TranslateSamplers(const VRASHADER_samplerStateRegister* registers, unsigned count, bool vertex,
                       std::size_t slotLimit, const SamplerTextureParameterMap& samplerTextures,
                       const ParameterTextures& textures, const CompiledEffectDeviceState& device,
                       CompiledEffectPassStateChanges& output);

// The pass states that bind a whole sampler parameter to a pixel stage,
// translated like sampler registers and appended after them.
void TranslateLegacySamplerAssignments(const VRASHADER_effect* effect, const VRASHADER_effectStateChanges& changes,
                                       std::size_t slotLimit, const SamplerTextureParameterMap& samplerTextures,
                                       const ParameterTextures& textures, const CompiledEffectDeviceState& device,
                                       CompiledEffectPassStateChanges& output);

}  // namespace VRA::Internal::Renderers::VraShaderEffect
