// Relief files (OTR1) after an air-mask byte and a face byte: an accepted
// relief holds only valid indices, and laying it onto a face adds no more than
// its own vertices and triangles plus the underlay.
#include "engine/MeshBuilder.h"
#include "fuzz/FuzzRequire.h"
#include "game/terrain/ReliefFace.h"
#include "game/terrain/TerrainRelief.h"
#include "game/terrain/TerrainVertexAttributes.h"

#include <cstddef>
#include <cstdint>
#include <span>

using VRA::Fuzz::requireThat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace OmbrixDravlin::Game;
    if (size < 2) {
        return 0;
    }
    const std::uint8_t air = data[0];
    const int face = data[1] % 6;
    const bool underlay = (data[1] & 0x80) != 0;
    TerrainRelief relief;
    if (!DecodeTerrainRelief(std::span<const std::uint8_t>(data + 2, size - 2), relief)) {
        return 0;
    }
    requireThat(!relief.vertices.empty() && relief.vertices.size() <= kMaxReliefCount);
    requireThat(relief.triangles.size() == relief.triangleEdges.size());
    requireThat(relief.depth >= 0.0f);
    for (const auto& triangle : relief.triangles) {
        for (std::uint32_t index : triangle) {
            requireThat(index < relief.vertices.size());
        }
    }
    VraEngine::Graphics::MeshBuilder builder(kTerrainAttributes);
    AppendReliefFace(builder, relief, {}, face, {0.0f, 0.0f, 1.0f, 1.0f}, air, underlay);
    requireThat(builder.Mesh().positions.size() <= relief.vertices.size() + 36);
    requireThat(builder.Mesh().indices.size() <= 3 * relief.triangles.size() + 54);
    return 0;
}
