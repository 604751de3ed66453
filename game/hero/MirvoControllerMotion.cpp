#include "game/hero/MirvoController.h"

#include "game/hero/HeroApproach.h"
#include "game/hero/HeroBlockFacts.h"
#include "game/hero/HeroCells.h"
#include "game/hero/HeroCollisionContext.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

using namespace HeroCells;

constexpr int kMarch[4] = {2, 4, 6, 8};
constexpr int kSurf[6] = {0, 2, 5, 8, 3, 0};
constexpr int kNage[7] = {2, 1, 5, 10, 8, 6, 4};
constexpr float kQuarterPi = 0.78539819f;
constexpr float kJeepLeanRate = 1.7453293f;

float vehicleSlowingRate(VehicleMode mode)
{
    switch (mode) {
    case VehicleMode::Tank: return 18.75f;
    case VehicleMode::Skateboard:
    case VehicleMode::Overcraft: return 6.25f;
    default: return 12.5f;
    }
}

float vehicleTopSpeed(VehicleMode mode)
{
    switch (mode) {
    case VehicleMode::Jeep: return 6.25f;
    case VehicleMode::Skateboard: return 4.6875f;
    default: return 3.75f;
    }
}

}  // namespace

// Step 11 of a tick: the speed along the heading, the displacement and
// whether the hero counts as moving.
MirvoController::Displacement MirvoController::HorizontalMotion(const World& world, float forward, float dt,
                                                                bool againstCrate)
{
    const bool g = grounded != 0;
    const bool hasInput = std::fabs(forward) > 0.001f;
    int speedIndex = 2;
    if (!hasInput) {
        walkRampTime = 0.0f;
        speedIndex = g ? 2 : 8;
    } else if (!g) {
        walkRampTime = 0.0f;
        speedIndex = 8;
    } else if (!OnFoot() || Swimming() || balloon) {
        walkRampTime = 20.0f * dt;
        speedIndex = 2;
    } else {
        speedIndex = kMarch[std::clamp(SaturatingIndex(walkRampTime), 0, 3)];
        walkRampTime += 20.0f * dt;
    }
    if (powerUp == 2)
        speedIndex = speedIndex * 3 / 2;

    float s = 0.0f;
    if (balloon) {
        balloonDrift = HeroApproach::Pressing(balloonDrift, 3.125f * forward, forward, 6.25f, 12.5f, dt);
        s = balloonDrift;
    } else if (!OnFoot()) {
        s = VehicleSpeedTarget(world, forward, dt);
    } else {
        s = OnFootSpeed(forward, dt, againstCrate, speedIndex);
    }

    Displacement result;
    result.moving = std::fabs(s) > 0.001f || (againstCrate ? forward < -0.001f : (walkBlocked && forward > 0.001f));
    AdvanceMockery(result.moving, dt);
    if (result.moving) {
        result.dx = std::sin(heading) * s * dt;
        result.dz = -std::cos(heading) * s * dt;
    }
    return result;
}

float MirvoController::OnFootSpeed(float forward, float dt, bool againstCrate, int speedIndex)
{
    const bool held = againstCrate || walkBlocked;
    float s = held ? 0.0f : static_cast<float>(speedIndex) * 20.0f * 0.015625f * forward;
    if (Swimming()) {
        swimSpeed = HeroApproach::Pressing(swimSpeed, 8.0f * forward, forward, 20.0f, 40.0f, dt);
        const int k = std::max(SaturatingIndex(strokeTime), 0);
        const float factor = swimmingSubmerged ? static_cast<float>(kNage[(k % 14) / 2]) / 7.0f
                                               : static_cast<float>(kSurf[(k % 12) / 2]) / 10.0f;
        strokeTime += 20.0f * dt;
        s = factor * swimSpeed * 20.0f * 0.015625f;
    } else {
        swimSpeed = 0.0f;
        strokeTime = 0.0f;
    }
    if (crushed) {
        if (held) {
            crushedSpeed = 0.0f;
        } else {
            const float target = (grounded ? 4.0f : 7.0f) * forward;
            crushedSpeed = HeroApproach::Pressing(crushedSpeed, target, forward, 20.0f, 40.0f, dt);
            s = crushedSpeed * 20.0f * 0.015625f;
        }
    } else {
        crushedSpeed = 0.0f;
    }
    return inverted ? -s : s;
}

float MirvoController::VehicleSpeedTarget(const World& world, float forward, float dt)
{
    float target = vehicleTopSpeed(vehicle) * forward;
    float rate = vehicleSlowingRate(vehicle);
    if (std::fabs(vehicleSpeed) < std::fabs(target))
        rate = vehicle == VehicleMode::Helicopter ? 3.125f : 6.25f;
    if (vehicle == VehicleMode::Jeep) {
        if (grounded) {
            bool frontGap = true;
            for (const float d : {0.1875f, 0.3125f, 0.4375f}) {
                if (JeepGroundAhead(world, d)) {
                    frontGap = false;
                    break;
                }
            }
            bool backGap = true;
            for (const float d : {-0.1875f, -0.3125f, -0.4375f}) {
                if (JeepGroundAhead(world, d)) {
                    backGap = false;
                    break;
                }
            }
            if (frontGap && !backGap) {
                target = 6.25f;
                rate = 6.25f;
                jeepLean = HeroApproach::Towards(jeepLean, kQuarterPi, kJeepLeanRate, dt);
            } else if (backGap && !frontGap) {
                target = -6.25f;
                rate = 6.25f;
                jeepLean = HeroApproach::Towards(jeepLean, -kQuarterPi, kJeepLeanRate, dt);
            } else {
                jeepLean = 0.0f;
            }
        }
    } else {
        jeepLean = 0.0f;
    }
    vehicleSpeed = HeroApproach::Towards(vehicleSpeed, target, rate, dt);
    return vehicleSpeed;
}

bool MirvoController::JeepGroundAhead(const World& world, float distance) const
{
    const float px = position.X + std::sin(heading) * distance;
    const float pz = position.Z + -std::cos(heading) * distance;
    const int count = std::clamp(liftTopCount, 0, static_cast<int>(liftTops.size()));
    for (int i = 0; i < count; ++i) {
        if (std::fabs(px - liftTops[i].x) <= 0.5f && std::fabs(pz - liftTops[i].z) <= 0.5f)
            return true;
    }
    return IsPointSolid(world, px, position.Y - 0.03125f, pz, false, false);
}

void MirvoController::AdvanceMockery(bool moving, float dt)
{
    if (moving) {
        mockeryActive = 0;
    } else if (mockeryActive) {
        const float before = mockeryElapsed;
        const float after = before + dt;
        const bool crossesTaunt = (mockeryState == AnimState::Mockery && before < 0.05f && after >= 0.05f)
            || (mockeryState == AnimState::Mockeryi && before < 0.3f && after >= 0.3f);
        if (crossesTaunt)
            mockeryCooldown = 15.0f;
        mockeryElapsed = after;
        mockeryTimeLeft -= dt;
        if (mockeryTimeLeft <= 0.0f)
            mockeryActive = 0;
    }
    if (mockeryCooldown > 0.0f)
        mockeryCooldown -= dt;
}

// Step 12 of a tick.
void MirvoController::StartJump(const World& world, bool jumpHeld, bool tempBlocksOpen)
{
    if (swimmingAtSurface && jumpHeld && !waterLeap) {
        const int n = Size(world);
        const int cx = Clamp(Rnd(position.X + kOffset), n);
        const int cy = Rnd(position.Y) + 1;
        const int cz = Clamp(Rnd(position.Z + kOffset), n);
        bool open = !IsCrateCell(cx, cy, cz);
        if (open && Inside(cy, n)) {
            const std::uint16_t type = TypeAt(world, cx, cy, cz);
            open = type == 0 || HeroBlockFacts::Of(type).walkThrough;
        }
        if (open) {
            verticalSpeed = powerUp == 2 ? 12.0f : 9.0f;
            waterLeap = 1;
            waterLeapEvent = 1;
            grounded = 0;
            return;
        }
    }
    const bool canJump = OnFoot() || vehicle == VehicleMode::Skateboard;
    if (!grounded || !jumpHeld || crushed || balloon || swimmingSubmerged || !canJump)
        return;
    const bool power = powerUp == 2;
    if (vehicle == VehicleMode::Skateboard)
        verticalSpeed = power ? 12.75f : 9.75f;
    else if (HasJumpHeadroom(world, tempBlocksOpen))
        verticalSpeed = power ? 19.5f : 12.0f;
    else
        verticalSpeed = power ? 12.0f : 9.0f;
    grounded = 0;
}

bool MirvoController::FloatsUp(bool downHeld) const
{
    return swimmingAtSurface && !downHeld && !waterLeap;
}

// Step 14 of a tick.
void MirvoController::UpdateVerticalSpeed(const World& world, bool jumpHeld, bool downHeld, bool riseHeld,
                                          bool moving, float dt, bool tempBlocksOpen)
{
    const bool up = jumpHeld || riseHeld;
    const bool floatingUp = FloatsUp(downHeld);
    if (vehicle == VehicleMode::Overcraft) {
        OvercraftVerticalSpeed(world, up, downHeld, dt, tempBlocksOpen);
    } else if (vehicle == VehicleMode::Helicopter) {
        if (up) {
            if (verticalSpeed < 2.1875f) {
                verticalSpeed = HeroApproach::Towards(verticalSpeed, 2.1875f, 3.125f, dt);
                if (verticalSpeed > 0.0f && verticalSpeed < 0.3125f)
                    verticalSpeed = 0.3125f;
            }
        } else if (downHeld) {
            if (verticalSpeed > -2.5f)
                verticalSpeed = HeroApproach::Towards(verticalSpeed, -2.5f, 3.125f, dt);
        } else {
            verticalSpeed = HeroApproach::Towards(verticalSpeed, -0.3125f, 6.25f, dt);
        }
    } else if (balloon) {
        const float target = up ? 1.5625f : (downHeld ? 0.0f : 0.9375f);
        verticalSpeed = HeroApproach::Towards(verticalSpeed, target, 1.0417f, dt);
    } else if (Swimming() && !waterLeap) {
        SwimmingVerticalSpeed(up, downHeld, floatingUp, moving, dt);
    } else if ((vehicle == VehicleMode::Jeep || vehicle == VehicleMode::Tank) && !grounded) {
        verticalSpeed = std::max(verticalSpeed - 31.25f * dt, -15.625f);
    } else if (crushed) {
        if (verticalSpeed > -0.625f)
            verticalSpeed = HeroApproach::Towards(verticalSpeed, -0.625f, 6.25f, dt);
    } else {
        verticalSpeed = std::max(verticalSpeed - 25.0f * dt, -12.5f);
    }
}

void MirvoController::OvercraftVerticalSpeed(const World& world, bool up, bool downHeld, float dt,
                                             bool tempBlocksOpen)
{
    bool supported = onLift || grounded || liftBelowOvercraft;
    if (!supported) {
        for (const float depth : {0.03125f, 0.28125f, 0.53125f, 0.78125f, 1.03125f, 1.234375f}) {
            if (IsPointSolid(world, position.X, position.Y - depth, position.Z, tempBlocksOpen, false)) {
                supported = true;
                break;
            }
        }
    }
    if (supported && up) {
        verticalSpeed = std::min(verticalSpeed + 6.25f * dt, 1.5625f);
    } else {
        const float rate = downHeld ? 31.25f : 3.125f;
        verticalSpeed = std::max(verticalSpeed - rate * dt, -3.75f);
    }
}

void MirvoController::SwimmingVerticalSpeed(bool up, bool downHeld, bool floatingUp, bool moving, float dt)
{
    if (floatingUp) {
        const float line = static_cast<float>(Rnd(position.Y)) + 0.28125f;
        if (position.Y <= line)
            verticalSpeed = std::min((line - position.Y) / dt, 1.5625f);
        else
            verticalSpeed = std::max(verticalSpeed - 25.0f * dt, -12.5f);
        return;
    }
    const float target = up ? 1.5625f : (downHeld ? -1.5625f : (moving ? 0.0f : 0.3125f));
    verticalSpeed = HeroApproach::Towards(verticalSpeed, target, 6.25f, dt);
}

}  // namespace OmbrixDravlin::Game
