#pragma once

#include "engine/InterleavedVertices.h"
#include "engine/VertexAttribute.h"
#include "framework/graphics/BufferUsage.h"
#include "framework/graphics/VertexDeclaration.h"
#include "framework/math/BoundingBox.h"
#include "framework/math/BoundingSphere.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VraEngine::Graphics {

// Everything an upload works out before it needs the device: the packed
// vertices, the indices at the width they take on the device, the bounds.
// Made on any thread by GpuMesh::Prepare; GpuMesh::Upload then only makes
// the buffers and copies.
struct GpuMeshPreparedUpload {
    std::shared_ptr<const Microsoft::Xna::Framework::Graphics::VertexDeclaration> declaration;
    AttributeMask attributes = 0;
    Microsoft::Xna::Framework::Graphics::BufferUsage usage =
        Microsoft::Xna::Framework::Graphics::BufferUsage::WriteOnly;
    InterleavedVertices vertices;
    bool sixteenBits = true;
    // Whether 16-bit indices could have held them: picks the message when a
    // Reach device refuses the 32-bit ones.
    bool indicesFitSixteenBits = true;
    std::vector<std::uint16_t> sixteenBitIndices;
    std::vector<std::uint32_t> thirtyTwoBitIndices;
    std::int32_t primitiveCount = 0;
    Microsoft::Xna::Framework::BoundingBox bounds{};
    Microsoft::Xna::Framework::BoundingSphere sphere{};
};

}  // namespace VraEngine::Graphics
