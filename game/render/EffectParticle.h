#pragma once

#include "engine/UvRect.h"
#include "framework/math/Color.h"
#include "framework/math/Vector3.h"
#include "game/render/SceneSheet.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// One particle; velocity, growth, spin and gravity are per tick.
struct EffectParticle {
    SceneSheet sheet = 0;
    VraEngine::Graphics::UvRect uv;
    Microsoft::Xna::Framework::Vector3 position;
    Microsoft::Xna::Framework::Vector3 velocity;
    float size = 0.4f;
    float growth = 0.0f;
    float angle = 0.0f;
    float spin = 0.0f;
    // Subtracted from velocity.y each tick; negative values lift.
    float gravity = 0.0f;
    float drag = 1.0f;
    // The feeding source that owns the particle, -1 for bursts.
    std::int32_t source = -1;
    std::int32_t age = 0;
    std::int32_t lifetime = 30;
    Microsoft::Xna::Framework::Color color{255, 255, 255, 255};
    float glow = 1.0f;
};

} // namespace OmbrixDravlin::Game
