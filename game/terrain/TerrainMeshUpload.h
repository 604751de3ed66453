#pragma once

#include "engine/GpuMesh.h"
#include "engine/MeshData.h"
#include "engine/VertexRange.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsProfile.h"
#include "game/terrain/GpuMeshParts.h"
#include "game/terrain/PreparedMeshParts.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace OmbrixDravlin::Game {

// Terrain meshes are cut into parts of at most this many vertices.
inline constexpr std::size_t kTerrainPartVertices = 1048576;

// Cuts the mesh into parts of at most maxVertices vertices, keeping the
// triangles in order; a vertex shared across parts is copied into each.
// One copy of the mesh when it already fits or maxVertices is 2 or less.
std::vector<VraEngine::Graphics::MeshData> SplitMeshData(const VraEngine::Graphics::MeshData& mesh,
                                                         std::size_t maxVertices);

// Positions, normals and texture coordinates.
std::unique_ptr<GpuMeshParts> UploadLitTexturedMeshParts(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                                                         const VraEngine::Graphics::MeshData& mesh);
// The mesh of UploadLitTexturedMeshParts put into kept parts, whose buffers
// are refilled rather than made again (for meshes rebuilt every tick); parts
// are added or dropped as the cut needs. On an error `parts` is left empty.
void RefillLitTexturedMeshParts(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                                const VraEngine::Graphics::MeshData& mesh, GpuMeshParts& parts);
// For parts last filled by RefillLitTexturedMeshParts with a mesh that
// differs from this one only in the texture coordinates of the given
// vertices: writes just those. False, changing nothing, where it cannot (a
// mesh cut into several parts, buffers refilled since or lost); the caller
// then refills.
bool RewriteLitTexturedTexCoords(const VraEngine::Graphics::MeshData& mesh,
                                 std::span<const VraEngine::Graphics::VertexRange> ranges, GpuMeshParts& parts);
// Positions, normals, baked colours and texture coordinates.
std::unique_ptr<GpuMeshParts> UploadLitColoredTexturedMeshParts(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const VraEngine::Graphics::MeshData& mesh);
// A fixed directional light, times any baked occlusion, in the colour; no normals.
std::unique_ptr<GpuMeshParts> UploadBakedLitTexturedMeshParts(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, VraEngine::Graphics::MeshData mesh);
std::unique_ptr<VraEngine::Graphics::GpuMesh> UploadBakedLitTexturedMesh(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, VraEngine::Graphics::MeshData mesh);

// The device-free halves of the Upload functions above, cut the same way;
// safe on any thread.
PreparedMeshParts PrepareLitTexturedMeshParts(const VraEngine::Graphics::MeshData& mesh,
                                              Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);
PreparedMeshParts PrepareLitColoredTexturedMeshParts(const VraEngine::Graphics::MeshData& mesh,
                                                     Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);
PreparedMeshParts PrepareBakedLitTexturedMeshParts(VraEngine::Graphics::MeshData mesh,
                                                   Microsoft::Xna::Framework::Graphics::GraphicsProfile profile);
// Makes the buffers of each prepared part, in order.
std::unique_ptr<GpuMeshParts> UploadPreparedMeshParts(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                                                      const PreparedMeshParts& parts);

// The directional light of UploadBakedLitTexturedMesh, written into the colours.
void BakeDirectionalLight(VraEngine::Graphics::MeshData& mesh);

} // namespace OmbrixDravlin::Game
