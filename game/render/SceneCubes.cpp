#include "game/render/SceneCubes.h"

#include "engine/MeshBuilder.h"
#include "engine/VertexLayout.h"
#include "framework/graphics/BasicEffect.h"
#include "framework/graphics/ShaderEffect.h"
#include "game/render/FrameCamera.h"
#include "game/render/SceneFrame.h"
#include "game/render/SceneMeshes.h"
#include "game/render/SceneShaders.h"
#include "game/render/WorldRenderAssets.h"

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Matrix;
using Microsoft::Xna::Framework::Vector3;
using Microsoft::Xna::Framework::Graphics::BasicEffect;
using Microsoft::Xna::Framework::Graphics::Effect;
using VraEngine::Graphics::MeshBuilder;
using VraEngine::Graphics::VertexLayout;

// The lit program when the frame's models go through the scene programs, else
// the cube effect placed by `world`.
Effect& CubeProgram(BasicEffect& cubeEffect, const SceneFrame& frame, SceneShaders& shaders, bool modelShaders,
    const Matrix& world)
{
    if (modelShaders) {
        if (Effect* lit = shaders.LitWith(cubeEffect.getTextureProperty(), world))
            return *lit;
    }
    GiveFrameCamera(cubeEffect, frame);
    cubeEffect.setWorldProperty(world);
    return cubeEffect;
}

VraEngine::Graphics::BoxFaceStyles AllFaces(const VraEngine::Graphics::UvRect& uv)
{
    VraEngine::Graphics::BoxFaceStyles styles{};
    for (VraEngine::Graphics::BoxFaceStyle& style : styles)
        style = {true, uv};
    return styles;
}

} // namespace

void SceneCubes::Draw(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const SceneFrame& frame,
    const WorldRenderAssets& assets, SceneShaders& shaders, bool modelShaders)
{
    BasicEffect* cubeEffect = assets.cubeEffect;
    if (cubeEffect == nullptr)
        return;
    const VertexLayout& layout = VertexLayout::PositionNormalTexture();
    MeshBuilder builder(layout.Attributes());
    for (const SceneCube& cube : frame.cubes) {
        const Vector3 half = cube.size * 0.5f;
        builder.AddBox(cube.centre - half, cube.centre + half, cube.faces);
    }
    if (!builder.Mesh().positions.empty()) {
        UploadSceneMesh(device, cubeMesh_, builder.Mesh(), layout);
        cubeMesh_.Draw(device, CubeProgram(*cubeEffect, frame, shaders, modelShaders, Matrix::getIdentityProperty()));
    }
    for (const SceneMovingCube& moving : frame.movingCubes) {
        MeshBuilder unitCube(layout.Attributes());
        unitCube.AddBox(Vector3(-0.5f), Vector3(0.5f), AllFaces(moving.uv));
        UploadSceneMesh(device, movingCubeMesh_, unitCube.Mesh(), layout);
        movingCubeMesh_.Draw(device, CubeProgram(*cubeEffect, frame, shaders, modelShaders, moving.world));
        cubeEffect->setWorldProperty(Matrix::getIdentityProperty());
    }
}

} // namespace OmbrixDravlin::Game
