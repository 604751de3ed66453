#pragma once

#include "engine/InterleavedVertices.h"
#include "engine/MeshData.h"
#include "engine/MissingAttributePolicy.h"
#include "engine/VertexLayout.h"

#include <cstdint>

namespace VraEngine::Graphics {

// Interleave for meshes packed again and again: writes into `into`, whose
// byte storage is kept from one mesh to the next. Throws what Interleave
// throws, leaving `into` as it was.
void InterleaveInto(const MeshData& mesh, const VertexLayout& layout, MissingAttributePolicy policy,
    InterleavedVertices& into);
// InterleaveInto for a caller that already holds mesh.LargestIndex().
void InterleaveInto(const MeshData& mesh, const VertexLayout& layout, MissingAttributePolicy policy,
    std::uint32_t largestIndex, InterleavedVertices& into);

}  // namespace VraEngine::Graphics
