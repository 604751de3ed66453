#include "game/hero/MirvoController.h"

#include "game/hero/HeroBlockFacts.h"
#include "game/hero/HeroCells.h"
#include "game/hero/HeroCollisionContext.h"

#include <algorithm>

namespace OmbrixDravlin::Game {
namespace {

using namespace HeroCells;

constexpr std::uint8_t kNoPowerUp = 0;
constexpr std::uint8_t kShield = 1;
constexpr std::uint8_t kPower = 2;
constexpr std::uint8_t kCloud = 3;
constexpr std::uint8_t kHide = 4;
constexpr int kFullEffect = 100;

float deathLockSeconds(DeathCause cause)
{
    switch (cause) {
    case DeathCause::Charred:
    case DeathCause::Glue: return 100.0f / 20.0f;
    case DeathCause::Clear4: return 110.0f / 20.0f;
    case DeathCause::Drown: return 90.0f / 20.0f;
    default: return 70.0f / 20.0f;
    }
}

float pickupFreezeSeconds(PickupFreezeKind kind)
{
    switch (kind) {
    case PickupFreezeKind::Drink: return 36.0f / 20.0f;
    case PickupFreezeKind::Charge: return 64.0f / 20.0f;
    default: return 32.0f / 20.0f;
    }
}

}  // namespace

bool MirvoController::TriggerShield()
{
    if (powerUp == kShield || powerUp == kPower || powerUp == kHide)
        return false;
    powerUp = kShield;
    effectFrames = kFullEffect;
    powerUpFrameTime = 0.0f;
    return true;
}

bool MirvoController::TriggerPower()
{
    if (powerUp == kShield)
        return false;
    powerUp = kPower;
    effectFrames = kFullEffect;
    powerUpFrameTime = 0.0f;
    return true;
}

bool MirvoController::TriggerCloud()
{
    if (powerUp != kNoPowerUp)
        return false;
    powerUp = kCloud;
    effectFrames = kFullEffect;
    powerUpFrameTime = 0.0f;
    return true;
}

bool MirvoController::TriggerHide()
{
    if (powerUp == kShield || powerUp == kCloud)
        return false;
    powerUp = kHide;
    effectFrames = kFullEffect;
    powerUpFrameTime = 0.0f;
    return true;
}

bool MirvoController::TriggerInvert()
{
    if (powerUp == kHide)
        return false;
    inverted = 1;
    effectFrames = kFullEffect;
    invertFrameTime = 0.0f;
    return true;
}

bool MirvoController::TriggerBalloon()
{
    if (balloon)
        return false;
    balloon = 1;
    balloonDrift = 0.0f;
    verticalSpeed = 0.0f;
    vehicle = VehicleMode::None;
    vehicleSpeed = 0.0f;
    powerUp = kNoPowerUp;
    effectFrames = kFullEffect;
    balloonFrameTime = 0.0f;
    return true;
}

void MirvoController::PopBalloon()
{
    if (!balloon)
        return;
    balloon = 0;
    balloonFrameTime = 0.0f;
    effectFrames = 0;
    grounded = 0;
}

bool MirvoController::TriggerCrush()
{
    if (crushed)
        return false;
    crushed = 1;
    verticalSpeed = 0.0f;
    vehicle = VehicleMode::None;
    vehicleSpeed = 0.0f;
    balloon = 0;
    onBar = 0;
    hardBumpPending = 0;
    powerUp = kNoPowerUp;
    swimmingAtSurface = 0;
    swimmingSubmerged = 0;
    effectFrames = kFullEffect;
    crushFrameTime = 0.0f;
    return true;
}

void MirvoController::CheatShield()
{
    powerUp = kShield;
}

void MirvoController::CheatClearForAction()
{
    vehicle = VehicleMode::None;
    vehicleSpeed = 0.0f;
    powerUp = kNoPowerUp;
    hardBumpPending = 0;
}

bool MirvoController::TriggerMount(VehicleMode mode, bool blockedA, bool blockedB)
{
    if (vehicle != VehicleMode::None || blockedA || blockedB || onBar || balloon || crushed)
        return false;
    vehicle = mode;
    vehicleSpeed = 0.0f;
    if (powerUp == kCloud || powerUp == kHide)
        powerUp = kNoPowerUp;
    return true;
}

void MirvoController::TriggerDismount()
{
    if (vehicle == VehicleMode::None)
        return;
    vehicle = VehicleMode::None;
    vehicleSpeed = 0.0f;
}

void MirvoController::CheatVehicle(VehicleMode mode, const World* world)
{
    if (world == nullptr)
        ghost = 0;
    else
        DisableGhost(*world);
    vehicle = mode;
    vehicleSpeed = 0.0f;
    swimmingAtSurface = 0;
    swimmingSubmerged = 0;
    onBar = 0;
    if ((mode == VehicleMode::Jeep || mode == VehicleMode::Tank) && (powerUp == kCloud || powerUp == kHide))
        powerUp = kNoPowerUp;
}

bool MirvoController::TriggerSpringBounce(bool strong)
{
    if (!grounded)
        return false;
    const bool power = powerUp == kPower;
    verticalSpeed = strong ? (power ? 18.75f : 14.25f) : (power ? 12.0f : 7.5f);
    grounded = 0;
    return true;
}

bool MirvoController::TriggerTeleport(std::uint16_t target)
{
    if (teleporting || !grounded || balloon || crushed || vehicle != VehicleMode::None)
        return false;
    teleporting = 1;
    teleportTime = 6.4f;
    teleportTarget = target;
    verticalSpeed = 0.0f;
    return true;
}

bool MirvoController::TriggerBye()
{
    if (byeActive || teleporting || deathLock || vanishing || pickupFreeze || balloon || crushed)
        return false;
    byeActive = 1;
    byeTime = 1.5f;
    verticalSpeed = 0.0f;
    return true;
}

bool MirvoController::TriggerOneShotAnim(AnimState state, float seconds)
{
    if (oneShotActive || byeActive || teleporting || deathLock || vanishing || pickupFreeze || balloon || crushed)
        return false;
    oneShotActive = 1;
    oneShotState = state;
    oneShotTime = seconds;
    verticalSpeed = 0.0f;
    return true;
}

bool MirvoController::TriggerMockery(AnimState state)
{
    if (mockeryActive || mockeryCooldown > 0.0f || byeActive || oneShotActive || teleporting || deathLock
        || vanishing || pickupFreeze)
        return false;
    mockeryActive = 1;
    mockeryStarted = 1;
    mockeryState = state;
    mockeryElapsed = 0.0f;
    mockeryTimeLeft = state == AnimState::Mockery ? 4.6f : (state == AnimState::Mockeryi ? 5.2f : 3.0f);
    return true;
}

bool MirvoController::TriggerDeathLock(DeathCause cause, bool toSafePosition)
{
    if (deathLock || vanishing)
        return false;
    idlePose = AnimState::Stop;
    pickupFreeze = 0;
    pickupFreezeTime = 0.0f;
    vehicle = VehicleMode::None;
    vehicleSpeed = 0.0f;
    balloon = 0;
    crushed = 0;
    powerUp = kNoPowerUp;
    powerUpFrameTime = 0.0f;
    inverted = 0;
    invertFrameTime = 0.0f;
    effectFrames = 0;
    swimmingAtSurface = 0;
    swimmingSubmerged = 0;
    waterLeap = 0;
    poseTime = 0.0f;
    hardBumpPending = 0;
    onBar = 0;
    ghost = 0;
    verticalSpeed = 0.0f;
    pickupFreezeResolved = 0;
    deathLock = 1;
    deathCause = cause;
    deathToSafePosition = toSafePosition ? 1 : 0;
    deathLockTime = deathLockSeconds(cause);
    return true;
}

bool MirvoController::ConsumeDeathLockResolved(bool& toSafePosition)
{
    if (!deathLockResolved)
        return false;
    deathLockResolved = 0;
    toSafePosition = deathToSafePosition != 0;
    return true;
}

bool MirvoController::TriggerPickupFreeze(PickupFreezeKind kind)
{
    if (pickupFreeze || deathLock || vanishing)
        return false;
    pickupFreeze = 1;
    pickupFreezeKind = kind;
    verticalSpeed = 0.0f;
    pickupFreezeTime = pickupFreezeSeconds(kind);
    return true;
}

bool MirvoController::ConsumePickupFreezeResolved(PickupFreezeKind& kind)
{
    if (!pickupFreezeResolved)
        return false;
    pickupFreezeResolved = 0;
    kind = pickupFreezeKind;
    return true;
}

bool MirvoController::ToggleGhost(const World& world)
{
    if (!ghost) {
        ghost = 1;
        swimmingAtSurface = 0;
        swimmingSubmerged = 0;
        onSpecialBlock = 0;
        vehicle = VehicleMode::None;
        vehicleSpeed = 0.0f;
        onBar = 0;
        verticalSpeed = 0.0f;
        return true;
    }
    const int n = Size(world);
    const int cx = Clamp(Rnd(position.X + kOffset), n);
    const int cy = Clamp(Rnd(position.Y), n);
    const int cz = Clamp(Rnd(position.Z + kOffset), n);
    const ScopedHeroCollisionContext published(crateCells, solidBoxes, terrainPhase,
                                               HeroCollisionContext::Current().passesFlightBarrier);
    if (IsSolidAt(world, cx, cy, cz))
        return true;
    ghost = 0;
    return false;
}

void MirvoController::DisableGhost(const World& world)
{
    if (!ghost)
        return;
    bool fits = false;
    {
        const ScopedHeroCollisionContext published(crateCells, solidBoxes, terrainPhase,
                                                   HeroCollisionContext::Current().passesFlightBarrier);
        fits = IsClearAt(world, position.X, position.Y, position.Z, false);
    }
    if (!fits) {
        position = lastSafePosition;
        grounded = 0;
    }
    ghost = 0;
    verticalSpeed = 0.0f;
    SettleOnGround(world, false);
}

void MirvoController::DisablePersistentCheats(const World& world)
{
    invincible = 0;
    DisableGhost(world);
}

void MirvoController::UpdateSafePosition(bool standing)
{
    if (!standing || !grounded || balloon || crushed)
        return;
    const int count = std::clamp(safePositionCount, 0, static_cast<int>(safePositions.size()));
    if (count > 0) {
        lastSafePosition = safePositions[0];
        const Vector3& newest = safePositions[static_cast<std::size_t>(count - 1)];
        if (newest.X == position.X && newest.Y == position.Y && newest.Z == position.Z)
            return;
    }
    if (count == static_cast<int>(safePositions.size())) {
        std::copy(safePositions.begin() + 1, safePositions.end(), safePositions.begin());
        safePositions.back() = position;
        safePositionCount = count;
    } else {
        safePositions[static_cast<std::size_t>(count)] = position;
        safePositionCount = count + 1;
    }
}

}  // namespace OmbrixDravlin::Game
