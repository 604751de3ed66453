#pragma once

#include "framework/graphics/CompiledEffectDeviceState.h"
#include "framework/graphics/CompiledEffectPassStateChanges.h"
#include "framework/shader_translator/vrashader_effects.h"

namespace VRA::Internal::Renderers::VraShaderEffect {

// Turns a pass's render states into complete blend, depth-stencil and
// rasterizer states built on the device's current ones, and appends its
// bump-mapping values. A state XNA cannot express is refused. The caller has
// checked the list's count and table.
void TranslateRenderStates(const VRASHADER_effectStateChanges& changes, const CompiledEffectDeviceState& device,
                           CompiledEffectPassStateChanges& output);

}  // namespace VRA::Internal::Renderers::VraShaderEffect
