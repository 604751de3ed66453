#pragma once

#include "framework/math/Vector3.h"
#include "game/hero/HeroCellCache.h"
#include "game/worlds/SolidBox.h"

#include <vector>

namespace OmbrixDravlin::Game {

// What the hero's point probes read besides the world. Every value is per
// thread, so a replay or a spectator stepping another controller on another
// thread cannot change this thread's collisions.
struct HeroCollisionContext {
    const std::vector<Microsoft::Xna::Framework::Vector3>* crateCells = nullptr;
    const std::vector<SolidBox>* solidBoxes = nullptr;
    int terrainAnimationPhase = 0;
    bool passesFlightBarrier = false;
    // Height the feet come from; one-way platforms hold only feet from above.
    float feetFrom = 0.0f;
    HeroCellCache* cellCache = nullptr;

    static HeroCollisionContext& Current();
};

// Publishes a controller's crates, boxes and terrain phase for one operation
// and puts the previous context back on every exit. The world must not change
// while a context is published: its cell types are cached.
class ScopedHeroCollisionContext {
public:
    ScopedHeroCollisionContext(const std::vector<Microsoft::Xna::Framework::Vector3>& crateCells,
                               const std::vector<SolidBox>& solidBoxes, int terrainPhase,
                               bool passesFlightBarrier);
    ~ScopedHeroCollisionContext();
    ScopedHeroCollisionContext(const ScopedHeroCollisionContext&) = delete;
    ScopedHeroCollisionContext& operator=(const ScopedHeroCollisionContext&) = delete;

private:
    HeroCollisionContext saved_;
    HeroCellCache cache_;
};

// A crate's position rounds to this cell, or a solid box holds the point at
// the middle height of the cell.
bool IsCrateCell(int cx, int cy, int cz);

class ScopedFeetFrom {
public:
    explicit ScopedFeetFrom(float feetFrom);
    ~ScopedFeetFrom();
    ScopedFeetFrom(const ScopedFeetFrom&) = delete;
    ScopedFeetFrom& operator=(const ScopedFeetFrom&) = delete;

private:
    float saved_;
};

// Edge probes of a sideways move ignore crates: a crate stops the centre of
// the body, not its corners.
class ScopedCratesHidden {
public:
    ScopedCratesHidden();
    ~ScopedCratesHidden();
    ScopedCratesHidden(const ScopedCratesHidden&) = delete;
    ScopedCratesHidden& operator=(const ScopedCratesHidden&) = delete;

private:
    const std::vector<Microsoft::Xna::Framework::Vector3>* saved_;
};

}  // namespace OmbrixDravlin::Game
