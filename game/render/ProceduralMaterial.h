#pragma once

#include "framework/math/Vector3.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin::Game {

// A model part's surface that the model shader draws in place of a plain texture.
struct ProceduralMaterial {
    struct Layer {
        std::int32_t kind = 0; // 1 marble, 2 wood, 3 spots; 0 none
        Microsoft::Xna::Framework::Vector3 colour;
        float scale = 3.0f;      // size of the pattern's noise
        float period = 4.0f;     // distance between stripes or rings
        float turbulence = 1.0f; // how strongly noise bends the pattern
        std::int32_t axis = 0;   // 0 x, 1 y, 2 z
        float blend = 0.5f;      // softness of the edge between the two colours
    };

    bool hasColour = false;
    Microsoft::Xna::Framework::Vector3 colour;
    // The first layerCount are used.
    std::array<Layer, 2> layers{};
    std::int32_t layerCount = 0;
    std::int32_t bumpKind = 0; // 0 none, 1 spots, 2 grain
    // b0 the bump strength, b2 the spots' threshold; b1 is not read by the shaders.
    std::array<float, 3> bump{0.0f, 1.0f, 0.5f};
    bool hasSurface = false;
    // Specular amount, shininess, metalness.
    std::array<float, 3> surface{0.5f, 0.5f, 0.0f};
    Microsoft::Xna::Framework::Vector3 glow;
};

} // namespace OmbrixDravlin::Game
