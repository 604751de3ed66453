#pragma once

#include "framework/math/Vector2.h"

namespace Microsoft::Xna::Framework::Graphics {

// Maps a texture coordinate: scaled first, then rotated, then offset.
struct TextureTransformEXT {
    Vector2 Offset{0, 0};
    Vector2 Scale{1, 1};
    // Radians.
    float Rotation = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
