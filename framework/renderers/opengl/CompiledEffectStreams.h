#pragma once

#include "framework/renderers/opengl/VudoZIRenderer.h"

#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// The vertex streams a compiled-effect draw feeds its attributes from: every
// binding of the draw that has a buffer, else the primary buffer alone.
std::vector<VudoZIRenderer::CompiledEffectStreamEXT> CollectCompiledEffectStreams(
    const VudoZIVertexBufferRenderer& primary, const GpuDrawParams& params);

// Moves the per-vertex streams forward by baseVertex vertices, for profiles
// that cannot draw with a base vertex.
void ApplyCompiledEffectBaseVertex(std::vector<VudoZIRenderer::CompiledEffectStreamEXT>& streams, int baseVertex);

}  // namespace VRA::Internal::Renderers::VudoZI
