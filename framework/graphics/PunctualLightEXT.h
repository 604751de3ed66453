#pragma once

#include "framework/math/Matrix.h"
#include "framework/math/Vector3.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;
class TextureCube;

// One optional point or spot light beside the three directional lights.
struct PunctualLightEXT {
    // 0 none, 1 point, 2 spot.
    std::int32_t Kind = 0;
    Vector3 Position{};
    Vector3 Direction{0, -1, 0};
    Vector3 Diffuse{1, 1, 1};
    float Range = 20;
    // Radians.
    float InnerConeAngle = 0.35f;
    float OuterConeAngle = 0.5f;
    // Not owned; stores distance divided by range.
    TextureCube* ShadowCube = nullptr;
    // Not owned.
    Texture2D* ShadowMap = nullptr;
    Matrix ShadowViewProjection;
    float ShadowBias = 0.004f;
};

}  // namespace Microsoft::Xna::Framework::Graphics
