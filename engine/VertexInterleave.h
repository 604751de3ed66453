#pragma once

#include "engine/InterleavedVertices.h"
#include "engine/MeshData.h"
#include "engine/MissingAttributePolicy.h"
#include "engine/VertexLayout.h"

#include <cstddef>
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
// Packs one attribute of vertices [first, first + count) again into bytes
// that InterleaveInto laid out by `layout` (from vertex 0), leaving the other
// elements as they are. False, writing nothing, when the layout does not
// carry the attribute. The caller checks that the vertices exist.
bool RepackAttribute(const MeshData& mesh, const VertexLayout& layout, VertexAttribute attribute, std::size_t first,
    std::size_t count, std::uint8_t* bytes);

}  // namespace VraEngine::Graphics
