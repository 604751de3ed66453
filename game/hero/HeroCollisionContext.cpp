#include "game/hero/HeroCollisionContext.h"

#include <cmath>

namespace OmbrixDravlin::Game {

HeroCollisionContext& HeroCollisionContext::Current()
{
    thread_local HeroCollisionContext context;
    return context;
}

ScopedHeroCollisionContext::ScopedHeroCollisionContext(
    const std::vector<Microsoft::Xna::Framework::Vector3>& crateCells, const std::vector<SolidBox>& solidBoxes,
    int terrainPhase, bool passesFlightBarrier)
    : saved_(HeroCollisionContext::Current())
{
    HeroCollisionContext& context = HeroCollisionContext::Current();
    context.crateCells = &crateCells;
    context.solidBoxes = &solidBoxes;
    context.terrainAnimationPhase = terrainPhase;
    context.passesFlightBarrier = passesFlightBarrier;
    context.cellCache = &cache_;
}

ScopedHeroCollisionContext::~ScopedHeroCollisionContext()
{
    HeroCollisionContext::Current() = saved_;
}

bool IsCrateCell(int cx, int cy, int cz)
{
    const HeroCollisionContext& context = HeroCollisionContext::Current();
    const float x = static_cast<float>(cx);
    const float y = static_cast<float>(cy) + 0.5f;
    const float z = static_cast<float>(cz);
    if (context.solidBoxes != nullptr) {
        for (const SolidBox& box : *context.solidBoxes) {
            if (box.xMin < x && x < box.xMax && box.yMin <= y && y < box.yMax && box.zMin < z && z < box.zMax)
                return true;
        }
    }
    if (context.crateCells != nullptr) {
        for (const Microsoft::Xna::Framework::Vector3& crate : *context.crateCells) {
            if (std::round(crate.X) == x && std::round(crate.Y) == static_cast<float>(cy) && std::round(crate.Z) == z)
                return true;
        }
    }
    return false;
}

ScopedFeetFrom::ScopedFeetFrom(float feetFrom) : saved_(HeroCollisionContext::Current().feetFrom)
{
    HeroCollisionContext::Current().feetFrom = feetFrom;
}

ScopedFeetFrom::~ScopedFeetFrom()
{
    HeroCollisionContext::Current().feetFrom = saved_;
}

ScopedCratesHidden::ScopedCratesHidden() : saved_(HeroCollisionContext::Current().crateCells)
{
    HeroCollisionContext::Current().crateCells = nullptr;
}

ScopedCratesHidden::~ScopedCratesHidden()
{
    HeroCollisionContext::Current().crateCells = saved_;
}

}  // namespace OmbrixDravlin::Game
