#pragma once

#include "framework/shader_translator/vrashader_effects.h"

namespace VRA::Internal::Renderers::VraShaderEffect {

// Refuses an effect that failed to load or whose tables are missing or beyond
// the safety limits; `verb` names the operation in the message ("create").
void ValidateNativeEffect(const VRASHADER_effect* effect, const char* verb);

// The translator's fixed failure results hold no free routine and must never
// be handed to its delete operation.
bool CanSafelyDeleteNativeEffect(const VRASHADER_effect* effect);

}  // namespace VRA::Internal::Renderers::VraShaderEffect
