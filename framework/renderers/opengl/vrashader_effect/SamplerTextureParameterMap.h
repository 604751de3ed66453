#pragma once

#include "framework/shader_translator/vrashader_effects.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace VRA::Internal::Renderers::VraShaderEffect {

// Sampler parameter name to the native index of the texture parameter it samples.
using SamplerTextureParameterMap = std::unordered_map<std::string, std::uint32_t>;

// A sampler's first state that names a valid texture object decides; a sampler
// without one has no key.
SamplerTextureParameterMap BuildSamplerTextureParameterMap(const VRASHADER_effect* effect);

}  // namespace VRA::Internal::Renderers::VraShaderEffect
