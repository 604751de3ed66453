#pragma once

#include "game/hero/MirvoController.h"

namespace HeroTest {

inline constexpr float kTick = 1.0f / 60.0f;

// The inputs of one Step, all released by default.
struct TickInput {
    float steer = 0.0f;
    float forward = 0.0f;
    bool jump = false;
    bool down = false;
    bool rise = false;
    bool tempOpen = false;
    bool surface = false;
    bool submerged = false;
    bool pushing = false;
    bool againstCrate = false;
};

inline void Tick(OmbrixDravlin::Game::MirvoController& hero, const OmbrixDravlin::Worlds::World& world,
                 const TickInput& input = {})
{
    hero.Step(world, input.steer, input.forward, input.jump, input.down, input.rise, kTick, input.tempOpen,
              input.surface, input.submerged, input.pushing, input.againstCrate);
}

// A hero placed at the centre of cell (cx, cz) on its feet at y, settled.
inline OmbrixDravlin::Game::MirvoController PlacedHero(const OmbrixDravlin::Worlds::World& world, int cx, float y,
                                                       int cz)
{
    OmbrixDravlin::Game::MirvoController hero;
    hero.SetPosition(static_cast<float>(cx) - 50.0f, y, static_cast<float>(cz) - 50.0f);
    hero.SettleOnGround(world, false);
    return hero;
}

}  // namespace HeroTest
