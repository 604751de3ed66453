#pragma once

#include "framework/graphics/GpuDrawParams.h"

#include <cstdint>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

class VudoZIVertexBufferRenderer;

// One vertex stream a compiled-effect draw reads, as bound for the draw.
struct CompiledEffectStreamEXT {
    const VudoZIVertexBufferRenderer* vertexBuffer = nullptr;
    std::uint64_t stride = 0;
    std::uint64_t offset = 0;
    std::uint32_t instanceFrequency = 0;
    const GpuVertexStream* binding = nullptr;
};

// The vertex streams a compiled-effect draw feeds its attributes from: every
// binding of the draw that has a buffer, else the primary buffer alone.
std::vector<CompiledEffectStreamEXT> CollectCompiledEffectStreams(
    const VudoZIVertexBufferRenderer& primary, const GpuDrawParams& params);

// Moves the per-vertex streams forward by baseVertex vertices, for profiles
// that cannot draw with a base vertex.
void ApplyCompiledEffectBaseVertex(std::vector<CompiledEffectStreamEXT>& streams, int baseVertex);

}  // namespace VRA::Internal::Renderers::VudoZI
