#pragma once

#include "framework/math/Matrix.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// A camera found in an imported scene.
struct ModelCameraEXT {
    std::string name;
    int nodeIndex = -1;
    Matrix projection = Matrix::getIdentityProperty();
    Matrix world = Matrix::getIdentityProperty();
    bool isPerspective = true;
    bool isInfinite = false;
    float aspectRatio = 1.0f;
    bool hasAspectRatio = false;
    float fieldOfView = 0.0f;
    float nearPlane = 0.0f;
    // 0 for an infinite camera.
    float farPlane = 0.0f;
};

}  // namespace Microsoft::Xna::Framework::Graphics
