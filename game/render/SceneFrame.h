#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"
#include "engine/MeshData.h"
#include "game/render/SceneAids.h"
#include "game/render/SceneBillboardBatch.h"
#include "game/render/SceneBlobShadow.h"
#include "game/render/SceneCube.h"
#include "game/render/SceneDecal.h"
#include "game/render/SceneModel.h"
#include "game/render/SceneMovingCube.h"
#include "game/render/ScenePointLight.h"
#include "game/render/SceneQuad.h"

#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// The frame's scene snapshot as the shaders read it; the scene assembly fills
// it and the renderer never changes it.
struct SceneFrame {
    Microsoft::Xna::Framework::Matrix view = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    // During an Ultra frame, the jittered projection.
    Microsoft::Xna::Framework::Matrix projection = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    Microsoft::Xna::Framework::Vector3 cameraPosition;
    Microsoft::Xna::Framework::Vector3 cameraTarget;
    float fieldOfView = 0.0f; // vertical, radians
    float aspectRatio = 1.0f;
    bool hasWorld = false;
    bool drawTerrain = false;
    Microsoft::Xna::Framework::Vector3 reliefCentre; // the camera's look-at point
    float reliefRadius = 0.0f; // blocks
    // Negative on the first frame after the presentation was rebuilt: every
    // near relief chunk is built before the frame goes on.
    std::int32_t reliefMode = 1;
    bool reliefTiming = false;

    std::vector<SceneCube> cubes;
    std::vector<SceneMovingCube> movingCubes;
    // The hero when drawn normally, vehicles from firstVehicleModel on, other players.
    std::vector<SceneModel> models;
    std::int32_t firstVehicleModel = -1;
    std::vector<SceneModel> objectModels;
    bool objectModelsAdded = false;
    bool sidedDecalsOn = false;
    std::vector<SceneDecal> sidedDecals;
    bool sheetDecalMeshOn = false;
    VraEngine::Graphics::MeshData sheetDecalMesh; // positions, texture coordinates, indices
    std::vector<SceneDecal> decals;
    std::vector<SceneDecal> overlayDecals;
    std::vector<SceneModel> lateModels; // drawn after the decals
    std::vector<SceneModel> editorStartModels;
    std::vector<SceneBillboardBatch> billboardBatches;
    std::vector<SceneQuad> looseBillboards; // sprite sheet 1
    std::vector<SceneBillboardBatch> particleBatches;
    std::vector<SceneBlobShadow> blobShadows;

    std::vector<ScenePointLight> pointLights;
    bool cascadeTint = false;
    float animationTime = 0.0f; // seconds: 60 Hz ticks / 60
    // Linear colour in x, y, z and clearness in w; w <= 0 draws the atlas tile.
    Microsoft::Xna::Framework::Vector4 waterBody1;
    Microsoft::Xna::Framework::Vector4 waterBody2;
    // Set together when the view jumped this frame.
    bool shadowCameraCut = false;
    bool historyCameraCut = false;

    bool effectsOn = false; // Low and above; fog on
    bool sceneShadersOn = false;
    bool surfaceShadersOn = false;
    bool postProcessOn = false;
    bool shadowsOn = false;
    bool pointLightsOn = false;
    bool glowOn = false;
    bool ultraOn = false;

    Microsoft::Xna::Framework::Vector3 fogColour;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;

    std::vector<SceneAidBox> aidBoxes;
    std::vector<SceneAidLine> aidLines;
    std::vector<SceneAidMarker> aidMarkers;
};

} // namespace OmbrixDravlin::Game
