#pragma once

#include "framework/graphics/CompiledEffectLegacyBumpMapEnvChange.h"
#include "framework/graphics/CompiledEffectLegacyBumpMapEnvState.h"

#include <array>
#include <vector>

namespace VRA::Internal::Renderers::VraShaderEffect {

using LegacyBumpMapEnvTable = std::array<CompiledEffectLegacyBumpMapEnvState, 16>;

// Copies the values a pass set into a renderer's per-stage table; values the
// pass left alone and stages above 15 are kept as they were.
void ApplyLegacyBumpMapEnvChanges(LegacyBumpMapEnvTable& table,
                                  const std::vector<CompiledEffectLegacyBumpMapEnvChange>& changes);

}  // namespace VRA::Internal::Renderers::VraShaderEffect
