#pragma once

#include "framework/math/Vector3.h"
#include "game/hero/AnimState.h"
#include "game/hero/DeathCause.h"
#include "game/hero/MoveResult.h"
#include "game/hero/PickupFreezeKind.h"
#include "game/hero/VehicleMode.h"
#include "game/worlds/SolidBox.h"
#include "game/worlds/World.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace OmbrixDravlin::Game {

// The hero: a plain value advanced once per fixed tick by Step. Every field is
// part of the deterministic result that demos, rewind and network play replay,
// so all arithmetic is single precision in a fixed order.
struct MirvoController {
    using Vector3 = Microsoft::Xna::Framework::Vector3;
    using World = Worlds::World;

    struct LiftTop {
        float x = 0.0f;
        float z = 0.0f;
    };

    std::vector<Vector3> crateCells;
    std::vector<SolidBox> solidBoxes;
    std::uint8_t walkBlocked = 0;
    std::uint8_t turningAround = 0;
    float teeterTime = 0.0f;
    float stepBackTime = 0.0f;
    float stepForwardTime = 0.0f;
    float edgeNudgeTime = 0.0f;
    std::uint8_t teeterEvent = 0;
    AnimState poseState = AnimState::Stop;
    float poseTime = 0.0f;
    AnimState idlePose = AnimState::Stop;
    float idleTime = 0.0f;
    std::uint8_t hardBumpPending = 0;
    std::uint8_t hardBumpEvent = 0;
    std::uint8_t headBumpEvent = 0;
    std::uint16_t headBumpBlockType = 0;
    std::uint8_t poseStarted = 0;
    std::uint8_t wasPushing = 0;
    float movingTime = 0.0f;
    float forwardInput = 0.0f;
    std::int32_t terrainPhase = 0;
    std::uint8_t onLift = 0;
    float liftCentreX = 0.0f;
    float liftCentreZ = 0.0f;
    std::uint8_t liftUsesGround = 0;
    std::uint8_t liftBelowOvercraft = 0;
    std::array<LiftTop, 4> liftTops{};
    std::int32_t liftTopCount = 0;
    std::uint8_t onSpecialBlock = 0;
    Vector3 position{0.0f, 1.0f, 0.0f};
    float verticalSpeed = 0.0f;
    std::uint8_t grounded = 0;
    float heading = 0.0f;
    AnimState animState = AnimState::Stop;
    std::int32_t animFrame = 0;
    float animFrameTime = 0.0f;
    float animStateTime = 0.0f;
    std::vector<std::uint8_t> events;
    std::int32_t effectFrames = 0;
    std::uint8_t crushed = 0;
    float crushFrameTime = 0.0f;
    std::uint8_t balloon = 0;
    float balloonFrameTime = 0.0f;
    float balloonDrift = 0.0f;
    float swimSpeed = 0.0f;
    float walkRampTime = 0.0f;
    float crushedSpeed = 0.0f;
    float jeepLean = 0.0f;
    float riseTime = 0.0f;
    float strokeTime = 0.0f;
    std::uint8_t powerUp = 0;
    float powerUpFrameTime = 0.0f;
    std::uint8_t powerUpEnding = 0;
    std::uint8_t inverted = 0;
    float invertFrameTime = 0.0f;
    std::uint8_t invertEnded = 0;
    std::uint8_t onBar = 0;
    float barRegrabCooldown = 0.0f;
    float barDropTime = 0.0f;
    float barHeading = 0.0f;
    std::uint8_t barGrabEvent = 0;
    std::uint8_t barLeapEvent = 0;
    float barClimbTime = -1.0f;
    std::uint8_t ghost = 0;
    std::uint8_t invincible = 0;
    VehicleMode vehicle = VehicleMode::None;
    float vehicleSpeed = 0.0f;
    std::uint8_t teleporting = 0;
    float teleportTime = 0.0f;
    std::uint16_t teleportTarget = 0;
    std::uint8_t byeActive = 0;
    float byeTime = 0.0f;
    std::uint8_t oneShotActive = 0;
    float oneShotTime = 0.0f;
    AnimState oneShotState = AnimState::Stop;
    std::uint8_t mockeryActive = 0;
    float mockeryTimeLeft = 0.0f;
    AnimState mockeryState = AnimState::Stop;
    float mockeryCooldown = 0.0f;
    float mockeryElapsed = 0.0f;
    std::uint8_t mockeryStarted = 0;
    std::uint8_t deathLock = 0;
    float deathLockTime = 0.0f;
    std::uint8_t vanishing = 0;
    float vanishTime = 0.0f;
    std::uint8_t deathToSafePosition = 0;
    std::uint8_t deathLockResolved = 0;
    DeathCause deathCause = DeathCause::Clear1;
    std::uint8_t waterLeap = 0;
    std::uint8_t waterLeapEvent = 0;
    std::uint8_t pickupFreeze = 0;
    float pickupFreezeTime = 0.0f;
    PickupFreezeKind pickupFreezeKind = PickupFreezeKind::Lollipop;
    std::uint8_t pickupFreezeResolved = 0;
    std::uint8_t swimmingAtSurface = 0;
    std::uint8_t swimmingSubmerged = 0;
    std::int32_t breath = 100;
    float breathTime = 0.0f;
    std::uint8_t outOfBreath = 0;
    std::array<Vector3, 10> safePositions{};
    std::int32_t safePositionCount = 0;
    Vector3 lastSafePosition{0.0f, 1.0f, 0.0f};

    // Placement.
    void SetPosition(float x, float y, float z);
    void RideLift(float x, float y, float z);
    void RideLift(const World& world, float x, float y, float z);

    // Move resolution and ground contact.
    static MoveResult ResolveMove(const World& world, float x, float y, float z, float dx, float dy, float dz,
                                  bool tempBlocksOpen, bool fineSides, bool fineVertical, float halfWidth);
    bool SettleOnGround(const World& world, bool tempBlocksOpen);
    void FollowCrate(const World& world, float targetX, float targetZ, float maxStep, bool tempBlocksOpen);
    void RecoverFromPenetration(const World& world, float& x, float& y, float& z, bool tempBlocksOpen) const;
    std::optional<float> FindStandingGroundBelow(const World& world, float x, float y, float z,
                                                 bool tempBlocksOpen) const;

    // Collision probes and block queries.
    static bool IsPointSolid(const World& world, float x, float y, float z, bool tempBlocksOpen, bool fineShapes);
    static bool IsSolidAt(const World& world, int cx, int cy, int cz);
    static bool IsBlockSolidAt(const World& world, int cx, int cy, int cz);
    static bool IsClearAt(const World& world, float x, float y, float z, bool tempBlocksOpen);
    static bool CanStandAt(const World& world, float x, float y, float z, bool tempBlocksOpen);
    static int GetBarreCellType(const World& world, int cx, int cy, int cz);
    static float FindColumnGroundY(const World& world, float x, float z, float y, bool tempBlocksOpen);
    bool HasJumpHeadroom(const World& world, bool tempBlocksOpen) const;
    void KeepOnBarRow(const World& world, int cx, int cy, int cz);
    bool CanLeaveVehicle(const World& world, bool blockedByGame, bool tempBlocksOpen) const;
    bool HelicopterHitsCeiling(const World& world, bool tempBlocksOpen) const;
    bool BothFeetOnGround(const World& world, bool tempBlocksOpen) const;
    bool IsTouchingLava(const World& world) const;
    bool IsTouchingSawBlade(const World& world, float fromY) const;
    std::uint16_t GetGroundBlockType(const World& world) const;
    std::uint16_t GetBlockTypeAt(const World& world) const;
    std::uint16_t GetBlockTypeAbove(const World& world) const;

    // Triggers, power-ups, vehicles, cheats and locks.
    bool TriggerShield();
    bool TriggerPower();
    bool TriggerCloud();
    bool TriggerHide();
    bool TriggerInvert();
    bool TriggerBalloon();
    void PopBalloon();
    bool TriggerCrush();
    void CheatShield();
    void CheatClearForAction();
    bool TriggerMount(VehicleMode mode, bool blockedA, bool blockedB);
    void TriggerDismount();
    void CheatVehicle(VehicleMode mode, const World* world);
    bool TriggerSpringBounce(bool strong);
    bool TriggerTeleport(std::uint16_t target);
    bool TriggerBye();
    bool TriggerOneShotAnim(AnimState state, float seconds);
    bool TriggerMockery(AnimState state);
    bool TriggerDeathLock(DeathCause cause, bool toSafePosition);
    bool ConsumeDeathLockResolved(bool& toSafePosition);
    bool TriggerPickupFreeze(PickupFreezeKind kind);
    bool ConsumePickupFreezeResolved(PickupFreezeKind& kind);
    bool ToggleGhost(const World& world);
    void DisableGhost(const World& world);
    void DisablePersistentCheats(const World& world);
    void UpdateSafePosition(bool standing);

    // Animation and icons.
    void UpdateAnim(bool moving, bool downHeld, bool riseHeld, float dt, bool pushing, bool againstCrate);
    int GetRawAnimIcon() const;
    int GetAnimIcon() const;
    int GetAnimHoldFrame() const;
    bool AnimIconUsesElementSheet() const;
    int GetDisplayAnimIcon() const;

    // One fixed tick.
    void Step(const World& world, float steer, float forward, bool jumpHeld, bool downHeld, bool riseHeld, float dt,
              bool tempBlocksOpen, bool inWaterAtSurface, bool inWaterSubmerged, bool pushing, bool againstCrate);

private:
    struct TickInput;
    struct Displacement {
        float dx = 0.0f;
        float dz = 0.0f;
        bool moving = false;
    };

    bool OnFoot() const { return vehicle == VehicleMode::None; }
    bool Swimming() const { return swimmingAtSurface != 0 || swimmingSubmerged != 0; }
    bool FliesOverBarriers() const { return vehicle == VehicleMode::Helicopter || vehicle == VehicleMode::Overcraft; }
    float HalfWidth() const;

    // Motion rules.
    Displacement HorizontalMotion(const World& world, float forward, float dt, bool againstCrate);
    float OnFootSpeed(float forward, float dt, bool againstCrate, int speedIndex);
    float VehicleSpeedTarget(const World& world, float forward, float dt);
    bool JeepGroundAhead(const World& world, float distance) const;
    void AdvanceMockery(bool moving, float dt);
    void StartJump(const World& world, bool jumpHeld, bool tempBlocksOpen);
    bool FloatsUp(bool downHeld) const;
    void UpdateVerticalSpeed(const World& world, bool jumpHeld, bool downHeld, bool riseHeld, bool moving, float dt,
                             bool tempBlocksOpen);
    void OvercraftVerticalSpeed(const World& world, bool up, bool downHeld, float dt, bool tempBlocksOpen);
    void SwimmingVerticalSpeed(bool up, bool downHeld, bool floatingUp, bool moving, float dt);

    // Move of a tick and edge handling.
    void MoveThroughWorld(const World& world, float dx, float dz, float dt, bool downHeld, bool tempBlocksOpen);
    void StepUpAlong(const World& world, MoveResult& result, float dx, float dz, float halfWidth, bool alongX,
                     bool tempBlocksOpen) const;
    void ReportVerticalBlock(const World& world, float verticalSpeedBefore, float startX, float startZ, float endY);
    void HandleEdges(const World& world, bool moving, bool pushing, bool againstCrate, float dt, bool tempBlocksOpen);
    void SlideNudge(const World& world, bool moving, float dt, bool tempBlocksOpen);
    void TeeterAndSteps(const World& world, bool moving, bool pushing, bool againstCrate, float dt,
                        bool tempBlocksOpen);
    bool EdgeGroundAt(const World& world, float x, float z, bool tempBlocksOpen) const;
    bool TryEdgeStep(const World& world, float distance, bool needsGround, bool tempBlocksOpen);

    // Tick parts.
    void GhostFlight(const World& world, float steer, float forward, bool jumpHeld, bool downHeld, float dt);
    void UpdateWaterAndBreath(bool inWaterAtSurface, bool inWaterSubmerged, float dt);
    bool RunTimedLock(float dt);
    void HangOnBar(const World& world, float steer, float forward, bool jumpHeld, bool downHeld, bool riseHeld,
                   float dt);
    bool TryGrabBar(const World& world, bool inWaterAtSurface, bool inWaterSubmerged);
    void FallOffBar(bool keepDropTime);
    void RunEffectFrames(float dt);
    void UpdatePosesAndIdle(bool moving, bool downHeld, bool riseHeld, bool pushing, bool againstCrate,
                            bool groundedBefore, float verticalSpeedBefore, float dt);
    void StartPose(AnimState state, float seconds);
    void ConsumeHardBump(bool moving);
    void UpdateIdleCandidate(bool moving, bool pushing, bool againstCrate, float dt);
    void FireIdleCandidate(bool downHeld, bool riseHeld, bool pushing, bool againstCrate);
    AnimState ChooseAnimState(bool moving, bool downHeld, bool riseHeld, bool pushing, bool againstCrate,
                              bool justJumped, bool airborne) const;
    AnimState ChooseVehicleState(bool moving, bool justJumped, bool airborne) const;
    AnimState ChooseOnFootState(bool moving, bool downHeld, bool riseHeld, bool pushing, bool againstCrate,
                                bool justJumped, bool airborne) const;
};

}  // namespace OmbrixDravlin::Game
