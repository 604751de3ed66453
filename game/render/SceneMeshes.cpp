#include "game/render/SceneMeshes.h"

#include "engine/MeshBuilder.h"
#include "engine/MeshData.h"
#include "engine/VertexLayout.h"
#include "game/render/SceneQuad.h"

namespace OmbrixDravlin::Game {

void AddSceneQuad(VraEngine::Graphics::MeshBuilder& builder, const SceneQuad& quad, float rotation)
{
    builder.AddBillboard(quad.position, quad.size, quad.right, quad.up, quad.uv,
        Microsoft::Xna::Framework::Vector2(0.5f, 0.5f), rotation);
}

VraEngine::Graphics::GpuMesh UploadSceneMesh(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
    const VraEngine::Graphics::MeshData& mesh, const VraEngine::Graphics::VertexLayout& layout)
{
    if (mesh.indices.empty())
        return {};
    return VraEngine::Graphics::GpuMesh::Upload(device, mesh, layout, VraEngine::Graphics::GpuMeshOptions{});
}

void UploadSceneMesh(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
    VraEngine::Graphics::GpuMesh& into, const VraEngine::Graphics::MeshData& mesh,
    const VraEngine::Graphics::VertexLayout& layout)
{
    if (mesh.indices.empty()) {
        into.Reset();
        return;
    }
    into.Reupload(device, mesh, layout, VraEngine::Graphics::GpuMeshOptions{});
}

} // namespace OmbrixDravlin::Game
