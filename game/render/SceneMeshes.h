#pragma once

#include "engine/GpuMesh.h"

namespace VraEngine::Graphics {
class MeshBuilder;
struct MeshData;
class VertexLayout;
} // namespace VraEngine::Graphics

namespace OmbrixDravlin::Game {

struct SceneQuad;

// The quad on its own axes, centred on its position.
void AddSceneQuad(VraEngine::Graphics::MeshBuilder& builder, const SceneQuad& quad, float rotation = 0.0f);

// The mesh on the device with the usual options; an empty mesh when it has no
// triangles, which is not drawable.
VraEngine::Graphics::GpuMesh UploadSceneMesh(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
    const VraEngine::Graphics::MeshData& mesh, const VraEngine::Graphics::VertexLayout& layout);
// The same into a mesh kept from frame to frame, whose buffers are reused.
void UploadSceneMesh(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
    VraEngine::Graphics::GpuMesh& into, const VraEngine::Graphics::MeshData& mesh,
    const VraEngine::Graphics::VertexLayout& layout);

} // namespace OmbrixDravlin::Game
