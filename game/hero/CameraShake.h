#pragma once

#include <cstdint>

namespace OmbrixDravlin::Game {

enum class CameraShakeType : std::uint32_t {
    None = 0,
    Explosion = 1,
    Impact = 2,
    Tremor = 3,
};

// Plays a fixed sequence of 2-D camera offsets in steps of 0.05 s.
struct CameraShake {
    CameraShakeType type = CameraShakeType::None;
    std::int32_t step = 0;
    float stepTime = 0.0f;
    float offset[2] = {0.0f, 0.0f};

    void Trigger(CameraShakeType shake);
    void Update(float dt);

    // Steps of the sequence a shake type plays; 0 for none.
    static int SequenceLength(CameraShakeType shake);
};

}  // namespace OmbrixDravlin::Game
