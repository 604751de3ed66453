#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"
#include "game/render/ScenePointLight.h"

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

    std::vector<ScenePointLight> pointLights;
    bool cascadeTint = false;
    float animationTime = 0.0f; // seconds: 60 Hz ticks / 60
    // Linear colour in x, y, z and clearness in w; w <= 0 draws the atlas tile.
    Microsoft::Xna::Framework::Vector4 waterBody1;
    Microsoft::Xna::Framework::Vector4 waterBody2;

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
};

} // namespace OmbrixDravlin::Game
