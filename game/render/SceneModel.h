#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"
#include "game/render/ProceduralMaterial.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class SkinnedModelEXT;
class Texture2D;
}

namespace OmbrixDravlin::Game {

// One model instance of the frame; the scene assembly owns what it points at.
struct SceneModel {
    Microsoft::Xna::Framework::Graphics::SkinnedModelEXT* model = nullptr;
    std::string clip;
    double clipTime = 0.0; // seconds
    bool loop = false;
    Microsoft::Xna::Framework::Matrix world = Microsoft::Xna::Framework::Matrix::getIdentityProperty();
    std::uint8_t cullMode = 0; // 1 culls clockwise faces, anything else counter-clockwise
    float alpha = 1.0f;
    bool translucent = false;
    bool tinted = false;
    Microsoft::Xna::Framework::Vector3 tint;
    std::vector<Microsoft::Xna::Framework::Graphics::Texture2D*> partTextures; // nulls allowed
    float sawPhase = -1.0f; // negative: no saw part selection
    bool hideBlueTagged = false;
    bool selected = false;
    float cullRadius = -1.0f; // negative: never culled
    Microsoft::Xna::Framework::Vector3 cullCentre;
    bool counted = false;
    const std::vector<ProceduralMaterial>* partMaterials = nullptr; // one per part
};

} // namespace OmbrixDravlin::Game
