#include "game/hero/MirvoController.h"

#include "game/hero/HeroFrameTables.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace OmbrixDravlin::Game {
namespace {

using namespace HeroFrames;
using Frames = std::span<const std::int16_t>;

constexpr float kFrameSeconds = 0.05f;

bool isMockeryState(AnimState state)
{
    return state == AnimState::Mockery || state == AnimState::Mockeryi || state == AnimState::Mockeryp;
}

int cyclic(Frames frames, int frame)
{
    const int count = static_cast<int>(frames.size());
    return frames[static_cast<std::size_t>(((frame % count) + count) % count)];
}

int held(Frames frames, int frame, int holdAt)
{
    return frames[static_cast<std::size_t>(std::clamp(frame, 0, holdAt))];
}

int deathIcon(DeathCause cause, int frame)
{
    switch (cause) {
    case DeathCause::Clear1: return cyclic(kClear1Frames, frame);
    case DeathCause::Charred: return -1;
    case DeathCause::Clear3: return cyclic(kClear3Frames, frame);
    case DeathCause::Clear4: return cyclic(kClear4Frames, frame);
    case DeathCause::Glue: return cyclic(kGluFrames, frame);
    case DeathCause::Drown: return cyclic(kDrownFrames, frame);
    }
    return cyclic(kClear1Frames, frame);
}

int pickupIcon(PickupFreezeKind kind, int frame)
{
    switch (kind) {
    case PickupFreezeKind::Drink: return cyclic(kDrinkFrames, frame);
    case PickupFreezeKind::Charge: return cyclic(kChargeFrames, frame);
    default: return cyclic(kSucetteFrames, frame);
    }
}

// The frame table of every state that shows one; nullopt for fixed icons and
// the states looked up by cause or kind.
Frames framesOf(AnimState state)
{
    switch (state) {
    case AnimState::Stop: return kStopFrames;
    case AnimState::March:
    case AnimState::StepBack:
    case AnimState::StepForward: return kMarchFrames;
    case AnimState::Jump: return kJumpFrames;
    case AnimState::MarchEcrase: return kMarchEcraseFrames;
    case AnimState::Balloon: return kBalloonFrames;
    case AnimState::Teleporting: return kTeleportingFrames;
    case AnimState::Bye: return kByeFrames;
    case AnimState::MarchHelico: return kMarchHelicoFrames;
    case AnimState::StopJeep:
    case AnimState::MarchJeep: return kStopJeepFrames;
    case AnimState::StopTank: return kStopTankFrames;
    case AnimState::MarchTank: return kMarchTankFrames;
    case AnimState::StopSkate: return kStopSkateFrames;
    case AnimState::MarchSkate: return kMarchSkateFrames;
    case AnimState::JumpSkate: return kJumpSkateFrames;
    case AnimState::AirSkate: return kAirSkateFrames;
    case AnimState::MarchOver: return kMarchOverFrames;
    case AnimState::StopNage: return kStopNageFrames;
    case AnimState::MarchNage: return kMarchNageFrames;
    case AnimState::StopSurf:
    case AnimState::MarchSurf: return kStopSurfFrames;
    case AnimState::StopSuspend: return kStopSuspendFrames;
    case AnimState::MarchSuspend: return kMarchSuspendFrames;
    case AnimState::JumpSuspend: return kJumpSuspendFrames;
    case AnimState::Non: return kNonFrames;
    case AnimState::Hide: return kHideFrames;
    case AnimState::Push: return kPushFrames;
    case AnimState::Switch: return kSwitchFrames;
    case AnimState::TakeDynamite: return kTakeDynamiteFrames;
    case AnimState::PutDynamite: return kPutDynamiteFrames;
    case AnimState::FireTank: return kFireTankFrames;
    case AnimState::HelicoGlu: return kHelicoGluFrames;
    case AnimState::TakeSkate: return kTakeSkateFrames;
    case AnimState::DeposeSkate: return kDeposeSkateFrames;
    case AnimState::Mockery: return kMockeryFrames;
    case AnimState::Mockeryi: return kMockeryiFrames;
    case AnimState::Mockeryp: return kMockerypFrames;
    case AnimState::StopPop: return kStopPopFrames;
    case AnimState::Pop: return kPopFrames;
    case AnimState::Win: return kWinFrames;
    case AnimState::Turn: return kTurnFrames;
    case AnimState::Vertigo: return kVertigoFrames;
    case AnimState::JumpAie: return kJumpAieFrames;
    case AnimState::Ouf1:
    case AnimState::Ouf1Push: return kOuf1Frames;
    case AnimState::Ouf3: return kOuf3Frames;
    case AnimState::Ouf4: return kOuf4Frames;
    case AnimState::Ouf2: return kOuf2Frames;
    case AnimState::Ouf5: return kOuf5Frames;
    case AnimState::StopMarch: return kStopMarchFrames;
    case AnimState::StopJump: return kStopJumpFrames;
    default: return kStopFrames;
    }
}

bool usesElementSheet(DeathCause cause)
{
    return cause == DeathCause::Clear1 || cause == DeathCause::Charred || cause == DeathCause::Clear3
        || cause == DeathCause::Glue;
}

}  // namespace

void MirvoController::UpdateAnim(bool moving, bool downHeld, bool riseHeld, float dt, bool pushing, bool againstCrate)
{
    events.clear();
    const auto takeEvent = [this](std::uint8_t& flag, std::uint8_t code) {
        if (flag)
            events.push_back(code);
        flag = 0;
    };
    takeEvent(teeterEvent, 3);
    takeEvent(barGrabEvent, 9);
    takeEvent(barLeapEvent, 10);
    takeEvent(hardBumpEvent, 4);
    takeEvent(headBumpEvent, 5);
    const bool started = poseStarted != 0;
    poseStarted = 0;

    bool airborne = true;
    bool justJumped = false;
    if (grounded || (onLift && verticalSpeed <= 0.0f)) {
        airborne = false;
        riseTime = 0.0f;
    } else if (verticalSpeed > 0.0f) {
        riseTime += dt;
        justJumped = riseTime <= 0.15f;
    }

    const AnimState chosen = ChooseAnimState(moving, downHeld, riseHeld, pushing, againstCrate, justJumped, airborne);
    if (started && chosen == poseState)
        events.push_back(6);
    if (chosen != animState) {
        if (animState == AnimState::Down && chosen == AnimState::Stop)
            events.push_back(2);
        if (chosen == AnimState::Turn)
            events.push_back(7);
        if (chosen == AnimState::StopPop || chosen == AnimState::Pop)
            events.push_back(12);
        animState = chosen;
        animFrame = 0;
        animFrameTime = 0.0f;
        animStateTime = 0.0f;
        return;
    }

    animFrameTime += dt;
    if (animFrameTime >= kFrameSeconds) {
        animFrame += 1;
        animFrameTime -= kFrameSeconds;
        if (animState == AnimState::Stop) {
            const int frame = animFrame % 330;
            if (std::find(kTaps.begin(), kTaps.end(), frame) != kTaps.end())
                events.push_back(8);
        } else if (animState == AnimState::StopSuspend) {
            const int frame = animFrame % 328;
            if (frame == 118 || frame == 230 || frame == 278)
                events.push_back(11);
        }
    }
    const float before = animStateTime;
    animStateTime += dt;
    if (before < 0.2f && animStateTime >= 0.2f) {
        if (animState == AnimState::Down)
            events.push_back(0);
        else if (animState == AnimState::Up)
            events.push_back(1);
    }
}

AnimState MirvoController::ChooseAnimState(bool moving, bool downHeld, bool riseHeld, bool pushing,
                                           bool againstCrate, bool justJumped, bool airborne) const
{
    if (ghost)
        return moving ? AnimState::March : AnimState::Stop;
    AnimState state = AnimState::Stop;
    if (vanishing)
        state = AnimState::Hide;
    else if (deathLock)
        state = AnimState::Death;
    else if (byeActive)
        state = AnimState::Bye;
    else if (oneShotActive)
        state = oneShotState;
    else if (pickupFreeze)
        state = AnimState::PickupFreeze;
    else if (teleporting)
        state = AnimState::Teleporting;
    else if (balloon)
        state = AnimState::Balloon;
    else if (crushed)
        state = moving ? AnimState::MarchEcrase : AnimState::StopEcrase;
    else if (swimmingSubmerged)
        state = moving ? AnimState::MarchNage : AnimState::StopNage;
    else if (swimmingAtSurface)
        state = moving ? AnimState::MarchSurf : AnimState::StopSurf;
    else if (onBar)
        state = barClimbTime >= 0.0f ? AnimState::JumpSuspend
                                     : (moving ? AnimState::MarchSuspend : AnimState::StopSuspend);
    else if (!OnFoot())
        state = ChooseVehicleState(moving, justJumped, airborne);
    else
        state = ChooseOnFootState(moving, downHeld, riseHeld, pushing, againstCrate, justJumped, airborne);

    if (onSpecialBlock && !FliesOverBarriers()) {
        if (state == AnimState::Stop)
            return AnimState::Vertigo;
        if (state == AnimState::March)
            return AnimState::Push;
    }
    return state;
}

AnimState MirvoController::ChooseVehicleState(bool moving, bool justJumped, bool airborne) const
{
    switch (vehicle) {
    case VehicleMode::Helicopter: return moving ? AnimState::MarchHelico : AnimState::StopHelico;
    case VehicleMode::Jeep: return moving ? AnimState::MarchJeep : AnimState::StopJeep;
    case VehicleMode::Tank: return moving ? AnimState::MarchTank : AnimState::StopTank;
    case VehicleMode::Overcraft: return moving ? AnimState::MarchOver : AnimState::StopOver;
    default: break;
    }
    if (airborne)
        return justJumped ? AnimState::JumpSkate : AnimState::AirSkate;
    if (!moving)
        return AnimState::StopSkate;
    return forwardInput == 0.0f && std::fabs(vehicleSpeed) > 1.5625f ? AnimState::CoastSkate : AnimState::MarchSkate;
}

AnimState MirvoController::ChooseOnFootState(bool moving, bool downHeld, bool riseHeld, bool pushing,
                                             bool againstCrate, bool justJumped, bool airborne) const
{
    if (pushing)
        return AnimState::Push;
    if (againstCrate)
        return moving ? AnimState::Pop : AnimState::StopPop;
    if (turningAround && !airborne && !moving)
        return AnimState::Turn;
    if (stepBackTime > 0.0f)
        return AnimState::StepBack;
    if (stepForwardTime > 0.0f)
        return AnimState::StepForward;
    if (teeterTime > 0.0f)
        return AnimState::Vertigo;
    if (mockeryActive)
        return mockeryState;
    if (poseTime > 0.0f)
        return poseState;
    if (airborne)
        return justJumped ? AnimState::Jump : AnimState::Air;
    if (downHeld)
        return AnimState::Down;
    if (riseHeld)
        return AnimState::Up;
    return moving ? AnimState::March : AnimState::Stop;
}

int MirvoController::GetRawAnimIcon() const
{
    const int frame = animFrame;
    switch (animState) {
    case AnimState::Air: return held(kAirFrames, frame, 4);
    case AnimState::Down: return held(kDownFrames, frame, 2);
    case AnimState::Up: return 44;
    case AnimState::StopEcrase: return 320;
    case AnimState::StopHelico: return 61;
    case AnimState::CoastSkate: return 211;
    case AnimState::StopOver: return 315;
    case AnimState::Death: return deathIcon(deathCause, frame);
    case AnimState::PickupFreeze: return pickupIcon(pickupFreezeKind, frame);
    default: return cyclic(framesOf(animState), frame);
    }
}

int MirvoController::GetAnimIcon() const
{
    return std::max(GetRawAnimIcon(), 0);
}

int MirvoController::GetAnimHoldFrame() const
{
    if (animState == AnimState::Air)
        return 4;
    if (animState == AnimState::Down)
        return 2;
    return -1;
}

bool MirvoController::AnimIconUsesElementSheet() const
{
    return animState == AnimState::Death && usesElementSheet(deathCause);
}

int MirvoController::GetDisplayAnimIcon() const
{
    const int icon = GetAnimIcon();
    if ((std::sin(heading) < 0.0f) == (inverted != 0))
        return icon;
    if (AnimIconUsesElementSheet())
        return icon >= 168 && icon <= 171 ? icon + 4 : icon;
    if (icon <= 334)
        return kMirror[static_cast<std::size_t>(icon)];
    return icon;
}

// Step 17 of a tick: timed poses, landing poses and the idle candidates.
void MirvoController::UpdatePosesAndIdle(bool moving, bool downHeld, bool riseHeld, bool pushing, bool againstCrate,
                                         bool groundedBefore, float verticalSpeedBefore, float dt)
{
    if (poseTime > 0.0f) {
        if (moving || !grounded || riseHeld || downHeld)
            poseTime = 0.0f;
        else
            poseTime -= dt;
    }

    const bool still = !moving && !riseHeld && !downHeld;
    if (!OnFoot() || swimmingSubmerged) {
        movingTime = 0.0f;
        if (grounded)
            ConsumeHardBump(moving);
    } else if (swimmingAtSurface || balloon || crushed || !grounded) {
        movingTime = 0.0f;
        if (grounded)
            ConsumeHardBump(moving);
    } else if (!groundedBefore && verticalSpeedBefore < -2.0f && still) {
        if (poseTime <= 0.0f)
            StartPose(AnimState::StopJump, 0.25f);
    } else if (still) {
        if (movingTime >= 0.5f && poseTime <= 0.0f)
            StartPose(AnimState::StopMarch, 0.15f);
        movingTime = 0.0f;
        ConsumeHardBump(moving);
    } else if (moving && !pushing && !againstCrate) {
        movingTime += dt;
        hardBumpPending = 0;
    }

    UpdateIdleCandidate(moving, pushing, againstCrate, dt);
    FireIdleCandidate(downHeld, riseHeld, pushing, againstCrate);
}

void MirvoController::StartPose(AnimState state, float seconds)
{
    poseState = state;
    poseTime = seconds;
    poseStarted = 1;
}

void MirvoController::ConsumeHardBump(bool moving)
{
    if (!hardBumpPending)
        return;
    hardBumpPending = 0;
    if (!moving)
        StartPose(AnimState::JumpAie, 1.5f);
}

void MirvoController::UpdateIdleCandidate(bool moving, bool pushing, bool againstCrate, float dt)
{
    const auto propose = [this](AnimState candidate) {
        if (idlePose != candidate) {
            idlePose = candidate;
            idleTime = 0.0f;
        }
    };
    if (Swimming())
        propose(AnimState::Ouf1);
    if (pushing && !wasPushing)
        propose(moving && againstCrate ? AnimState::Ouf3 : AnimState::Ouf1Push);
    if (moving && againstCrate)
        propose(AnimState::Ouf3);
    wasPushing = pushing ? 1 : 0;

    if (moving && grounded && !isMockeryState(idlePose) && !pushing && !againstCrate)
        idlePose = AnimState::Stop;
    if (idlePose != AnimState::Stop)
        idleTime += dt;
}

void MirvoController::FireIdleCandidate(bool downHeld, bool riseHeld, bool pushing, bool againstCrate)
{
    if (idlePose == AnimState::Stop)
        return;
    const bool calm = OnFoot() && grounded && !balloon && !crushed && !pushing && !againstCrate && !Swimming()
        && !downHeld && !riseHeld && !turningAround && teeterTime <= 0.0f && stepBackTime <= 0.0f && !mockeryActive
        && poseTime <= 0.0f;
    if (!calm)
        return;
    switch (idlePose) {
    case AnimState::Mockery:
    case AnimState::Mockeryi:
    case AnimState::Mockeryp:
        if (idleTime < 1.0f)
            TriggerMockery(idlePose);
        break;
    case AnimState::Ouf1:
    case AnimState::Ouf1Push:
        if (idleTime > 2.5f)
            StartPose(idlePose, 1.45f);
        break;
    case AnimState::Ouf3:
        if (idleTime > 3.0f)
            StartPose(idlePose, 1.7f);
        break;
    case AnimState::Ouf4:
        if (idleTime < 0.5f)
            StartPose(idlePose, 2.0f);
        break;
    case AnimState::Ouf5:
        if (idleTime > 0.5f && idleTime < 2.5f)
            StartPose(idlePose, 2.2f);
        break;
    default: break;
    }
    idlePose = AnimState::Stop;
}

}  // namespace OmbrixDravlin::Game
