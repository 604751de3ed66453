#pragma once

#include <algorithm>

// The two easing rules of the hero's speeds.
namespace OmbrixDravlin::Game::HeroApproach {

// Moves towards the target by rate * dt without passing it.
inline float Towards(float value, float target, float rate, float dt)
{
    const float change = rate * dt;
    if (value < target)
        return std::min(value + change, target);
    if (value > target)
        return std::max(value - change, target);
    return value;
}

// Input pushes the value towards the target only from the side it presses
// from; a value already beyond the target keeps it. Without input the value
// settles towards 0.
inline float Pressing(float value, float target, float forward, float rate, float settleRate, float dt)
{
    if (forward > 0.0f)
        return value < target ? std::min(value + rate * dt, target) : value;
    if (forward < 0.0f)
        return value > target ? std::max(value - rate * dt, target) : value;
    return Towards(value, 0.0f, settleRate, dt);
}

}  // namespace OmbrixDravlin::Game::HeroApproach
