#include "game/hero/MirvoController.h"

#include "game/hero/HeroBlockFacts.h"
#include "game/hero/HeroBody.h"
#include "game/hero/HeroCells.h"
#include "game/hero/HeroCollisionContext.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

using namespace HeroCells;
using namespace HeroBody;

constexpr float kSubStepLength = 0.005f;
// Enough sub-steps to cross the largest world corner to corner at the full
// resolution; a longer move takes coarser steps instead of hanging.
constexpr long kMaxSubSteps = 40000;
constexpr float kRisingFeetFrom = -1000000000.0f;

struct SweepBody {
    const Worlds::World& world;
    bool tempBlocksOpen;
    bool fineSides;
    bool fineVertical;
    float feet;
    float halfWidth;
    float inset;

    bool solid(float x, float y, float z, bool fine) const
    {
        return MirvoController::IsPointSolid(world, x, y, z, tempBlocksOpen, fine);
    }

    // Centre probes at the feet and head; then, without crates, the leading
    // face at three positions across the body.
    bool sideBlocked(float along, float across, float y, float delta, bool alongX) const
    {
        const auto probe = [&](float a, float b, float h) {
            return alongX ? solid(a, h, b, fineSides) : solid(b, h, a, fineSides);
        };
        if (probe(along, across, y + feet) || probe(along, across, y + kHeadHeight))
            return true;
        if (halfWidth <= 0.0f)
            return false;
        const ScopedCratesHidden noCrates;
        const float edge = delta > 0.0f ? along + halfWidth : (delta < 0.0f ? along - halfWidth : along);
        for (const float offset : {0.0f, -inset, inset}) {
            const float b = offset == 0.0f ? across : across + offset;
            if (probe(edge, b, y + feet) || probe(edge, b, y + kHeadHeight))
                return true;
        }
        return false;
    }

    bool verticalBlocked(float x, float y, float candidateY, float z, float dy) const
    {
        const bool rising = dy > 0.0f;
        const ScopedFeetFrom feetFrom(rising ? kRisingFeetFrom : y);
        if (solid(x, candidateY, z, fineVertical))
            return true;
        if (rising && solid(x, candidateY + kHeadHeight, z, fineVertical))
            return true;
        if (halfWidth <= 0.0f)
            return false;
        static constexpr float kCorners[4][2] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}};
        for (const auto& corner : kCorners) {
            const float cx = x + corner[0] * inset;
            const float cz = z + corner[1] * inset;
            if (!solid(cx, candidateY, cz, true))
                continue;
            // A corner that sits in a wall does not hold the body up.
            if (rising || !solid(cx, candidateY + 0.05f + feet, cz, true))
                return true;
        }
        return false;
    }

    bool groundedAt(float x, float y, float z) const
    {
        const ScopedFeetFrom feetFrom(y);
        if (solid(x, y - 0.05f, z, false))
            return true;
        if (halfWidth <= 0.0f)
            return false;
        for (const float ox : {-inset, inset}) {
            for (const float oz : {-inset, inset}) {
                if (solid(x + ox, y - 0.05f, z + oz, true) && !solid(x + ox, y + feet, z + oz, true))
                    return true;
            }
        }
        return false;
    }
};

SweepBody sweepBodyFor(const Worlds::World& world, bool tempBlocksOpen, bool fineSides, bool fineVertical,
                       float halfWidth)
{
    const float feet = halfWidth > 0.0f ? kFeetHeight : 0.0f;
    return SweepBody{world, tempBlocksOpen, fineSides, fineVertical, feet, halfWidth,
                     std::max(halfWidth - 0.01f, 0.0f)};
}

long subStepCount(float dx, float dy, float dz)
{
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float steps = std::ceil(distance / kSubStepLength);
    if (!(steps < static_cast<float>(kMaxSubSteps)))
        return kMaxSubSteps;
    return std::max(1L, static_cast<long>(steps));
}

bool allFinite(std::initializer_list<float> values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

Microsoft::Xna::Framework::Vector2 headingDirection(float heading)
{
    return {std::sin(heading), -std::cos(heading)};
}

}  // namespace

void MirvoController::SetPosition(float x, float y, float z)
{
    position = Vector3(x, y, z);
    verticalSpeed = 0.0f;
    grounded = 0;
}

void MirvoController::RideLift(float x, float y, float z)
{
    if (verticalSpeed > 0.0f)
        return;
    grounded = 1;
    position = Vector3(x, y, z);
    verticalSpeed = 0.0f;
}

void MirvoController::RideLift(const World& world, float x, float y, float z)
{
    if (verticalSpeed > 0.0f)
        return;
    if (y < position.Y) {
        static constexpr float kFootprint[5][2] = {
            {0.0f, 0.0f}, {0.15f, 0.0f}, {-0.15f, 0.0f}, {0.0f, 0.15f}, {0.0f, -0.15f}};
        const ScopedFeetFrom feet(position.Y);
        for (const auto& offset : kFootprint) {
            if (IsPointSolid(world, position.X + offset[0], position.Y - 0.05f, position.Z + offset[1], false, false))
                return;
        }
    }
    RideLift(x, y, z);
}

MoveResult MirvoController::ResolveMove(const World& world, float x, float y, float z, float dx, float dy, float dz,
                                        bool tempBlocksOpen, bool fineSides, bool fineVertical, float halfWidth)
{
    MoveResult result;
    result.x = x;
    result.y = y;
    result.z = z;
    const SweepBody body = sweepBodyFor(world, tempBlocksOpen, fineSides, fineVertical, halfWidth);
    if (!allFinite({x, y, z, halfWidth})) {
        result.blockedX = result.blockedY = result.blockedZ = 1;
        return result;
    }
    if (!allFinite({dx, dy, dz})) {
        // A broken displacement moves nothing.
        result.blockedX = result.blockedY = result.blockedZ = 1;
        result.grounded = body.groundedAt(x, y, z) ? 1 : 0;
        return result;
    }

    const long steps = subStepCount(dx, dy, dz);
    const float count = static_cast<float>(steps);
    const float stepX = dx / count;
    const float stepY = dy / count;
    const float stepZ = dz / count;
    float cx = x;
    float cy = y;
    float cz = z;
    for (long i = 1; i <= steps; ++i) {
        if (result.blockedX && result.blockedY && result.blockedZ)
            break;
        const float fi = static_cast<float>(i);
        if (!result.blockedX) {
            const float candidate = x + fi * stepX;
            if (body.sideBlocked(candidate, cz, cy, dx, true))
                result.blockedX = 1;
            else
                cx = candidate;
        }
        if (!result.blockedY) {
            const float candidate = y + fi * stepY;
            if (body.verticalBlocked(cx, cy, candidate, cz, dy))
                result.blockedY = 1;
            else
                cy = candidate;
        }
        if (!result.blockedZ) {
            const float candidate = z + fi * stepZ;
            if (body.sideBlocked(candidate, cx, cy, dz, false))
                result.blockedZ = 1;
            else
                cz = candidate;
        }
    }
    result.x = cx;
    result.y = cy;
    result.z = cz;
    result.grounded = body.groundedAt(cx, cy, cz) ? 1 : 0;
    return result;
}

float MirvoController::HalfWidth() const
{
    return OnFoot() ? 0.28125f : 0.0f;
}

bool MirvoController::SettleOnGround(const World& world, bool tempBlocksOpen)
{
    const ScopedHeroCollisionContext published(crateCells, solidBoxes, terrainPhase, FliesOverBarriers());
    const MoveResult result = ResolveMove(world, position.X, position.Y, position.Z, 0.0f, 0.0f, 0.0f,
                                          tempBlocksOpen, true, false, HalfWidth());
    walkRampTime = 0.0f;
    grounded = result.grounded;
    if (grounded)
        verticalSpeed = 0.0f;
    return grounded != 0;
}

void MirvoController::FollowCrate(const World& world, float targetX, float targetZ, float maxStep,
                                  bool tempBlocksOpen)
{
    float ox = targetX - position.X;
    float oz = targetZ - position.Z;
    const float length = std::sqrt(ox * ox + oz * oz);
    if (!(length >= 0.000001f))
        return;
    if (length > maxStep) {
        const float scale = maxStep / length;
        ox = ox * scale;
        oz = oz * scale;
    }
    const ScopedHeroCollisionContext published(crateCells, solidBoxes, terrainPhase,
                                               HeroCollisionContext::Current().passesFlightBarrier);
    const MoveResult result =
        ResolveMove(world, position.X, position.Y, position.Z, ox, 0.0f, oz, tempBlocksOpen, true, false, 0.0f);
    position.X = result.x;
    position.Z = result.z;
}

void MirvoController::RecoverFromPenetration(const World& world, float& x, float& y, float& z,
                                             bool tempBlocksOpen) const
{
    const auto solid = [&](float px, float py, float pz) { return IsPointSolid(world, px, py, pz, tempBlocksOpen, true); };
    const auto fits = [&](float px, float py, float pz) {
        return !solid(px, py + kFeetHeight, pz) && !solid(px, py + kHeadHeight, pz);
    };
    if (fits(x, y, z))
        return;

    const HeroCollisionContext& context = HeroCollisionContext::Current();
    const auto contains = [](const SolidBox& box, float px, float py, float pz) {
        const float X = px + kOffset;
        const float Z = pz + kOffset;
        return box.xMin < X && X < box.xMax && box.yMin <= py && py < box.yMax && box.zMin < Z && Z < box.zMax;
    };
    bool inBox = false;
    if (context.solidBoxes != nullptr) {
        for (const SolidBox& box : *context.solidBoxes)
            inBox = inBox || contains(box, x, y + kFeetHeight, z) || contains(box, x, y + kHeadHeight, z);
    }
    if (inBox) {
        float baseY = y;
        const int fx = Floor(x + (kOffset + 0.5f));
        const int fy = Floor(y + kFeetHeight);
        const int fz = Floor(z + (kOffset + 0.5f));
        if (InsideWorld(world, fx, fy, fz) && HeroBlockFacts::Of(TypeAt(world, fx, fy, fz)).shapeMask == 0xFFFF)
            baseY = static_cast<float>(fy + 1);
        constexpr float kClearance = 1.0f / 1024.0f;
        bool found = false;
        float bestX = x, bestY = y, bestZ = z, bestDistance = 0.0f;
        for (const SolidBox& box : *context.solidBoxes) {
            if (!contains(box, x, y + kFeetHeight, z) && !contains(box, x, y + kHeadHeight, z))
                continue;
            for (const float height : {y, baseY}) {
                const float candidates[4][2] = {{box.xMin - kOffset - kClearance, z},
                                                {box.xMax - kOffset + kClearance, z},
                                                {x, box.zMin - kOffset - kClearance},
                                                {x, box.zMax - kOffset + kClearance}};
                for (const auto& candidate : candidates) {
                    if (!fits(candidate[0], height, candidate[1]))
                        continue;
                    const float ex = candidate[0] - x;
                    const float ey = height - y;
                    const float ez = candidate[1] - z;
                    const float distance = ex * ex + ey * ey + ez * ez;
                    if (!found || distance < bestDistance) {
                        found = true;
                        bestDistance = distance;
                        bestX = candidate[0];
                        bestY = height;
                        bestZ = candidate[1];
                    }
                }
            }
        }
        x = bestX;
        y = bestY;
        z = bestZ;
        return;
    }

    if (!solid(x, y + kHeadHeight, z)) {
        const float top = static_cast<float>(Floor(y + kFeetHeight) + 1);
        if (top - y <= 0.09375f && fits(x, top, z)) {
            y = top;
            return;
        }
    }
    for (int i = 0; i < 50 && solid(x, y + kHeadHeight, z); ++i)
        y -= 0.03125f;
    for (int i = 0; i < 50 && !fits(x, y, z); ++i)
        x += 0.03125f;
    for (int i = 0; i < 50 && !fits(x, y, z); ++i)
        x -= 0.03125f;
}

std::optional<float> MirvoController::FindStandingGroundBelow(const World& world, float x, float y, float z,
                                                              bool tempBlocksOpen) const
{
    if (!allFinite({x, y, z}))
        return std::nullopt;
    const float n = static_cast<float>(Size(world));
    const float X = x + kOffset;
    const float Z = z + kOffset;
    constexpr float w = 0.28125f;
    if (X - w < -0.5f || X + w > n - 0.5f || Z - w < -0.5f || Z + w > n - 0.5f)
        return std::nullopt;

    const ScopedHeroCollisionContext published(crateCells, solidBoxes, terrainPhase, false);
    const auto overlapsBox = [&](float h) {
        const float minY = h + kFeetHeight;
        const float maxY = h + kHeadHeight;
        for (const SolidBox& box : solidBoxes) {
            if (X - w < box.xMax && box.xMin < X + w && minY < box.yMax && box.yMin < maxY && Z - w < box.zMax
                && box.zMin < Z + w)
                return true;
        }
        return false;
    };
    const auto bodyIsFree = [&](float h) {
        for (int iy = 0; iy <= 8; ++iy) {
            const float py = h + kFeetHeight + (kHeadHeight - kFeetHeight) * static_cast<float>(iy) / 8.0f;
            for (int iz = 0; iz <= 6; ++iz) {
                const float pz = z - w + 2.0f * w * static_cast<float>(iz) / 6.0f;
                for (int ix = 0; ix <= 6; ++ix) {
                    const float px = x - w + 2.0f * w * static_cast<float>(ix) / 6.0f;
                    if (IsPointSolid(world, px, py, pz, tempBlocksOpen, true))
                        return false;
                }
            }
        }
        return true;
    };
    for (int k = Floor(64.0f * std::min(n, y)); k >= 0; --k) {
        const MoveResult result = ResolveMove(world, x, static_cast<float>(k) / 64.0f, z, 0.0f, -0.05f, 0.0f,
                                              tempBlocksOpen, true, false, w);
        if (!result.grounded || !result.blockedY)
            continue;
        if (!overlapsBox(result.y) && bodyIsFree(result.y))
            return result.y;
    }
    return std::nullopt;
}

// Step 15 of a tick: belts and lift blocks, the swept move, step-ups, the
// water surface, bumps, landing and the end of a water leap.
void MirvoController::MoveThroughWorld(const World& world, float dx, float dz, float dt, bool downHeld,
                                       bool tempBlocksOpen)
{
    float extraY = 0.0f;
    const bool ridesBelts = vehicle == VehicleMode::None || FliesOverBarriers();
    if (ridesBelts && !onLift) {
        const int cx = CellOf(position.X);
        const int cy = Floor(position.Y + 0.4375f);
        const int cz = CellOf(position.Z);
        if (InsideWorld(world, cx, cy, cz)) {
            const std::uint16_t type = TypeAt(world, cx, cy, cz);
            if (type == 110 || type == 114) {
                const float push = (type == 110 ? -2.8125f : 2.8125f) * dt;
                if (IsPlateRotated(world, static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy),
                                   static_cast<std::uint16_t>(cz)))
                    dz += push;
                else
                    dx += push;
            } else if (type == 118) {
                extraY = 6.25f * dt;
            } else if (type == 122) {
                extraY = -6.25f * dt;
            }
            onSpecialBlock = type >= 110 && type <= 125 ? 1 : 0;
        } else {
            onSpecialBlock = 0;
        }
    }

    const float startX = position.X;
    const float startY = position.Y;
    const float startZ = position.Z;
    const float speedBefore = verticalSpeed;
    const bool wasGrounded = grounded != 0;
    const float w = HalfWidth();
    const float dy = verticalSpeed * dt + extraY;
    MoveResult result =
        ResolveMove(world, startX, startY, startZ, dx, dy, dz, tempBlocksOpen, true, false, w);

    if (wasGrounded) {
        StepUpAlong(world, result, dx, dz, w, true, tempBlocksOpen);
        StepUpAlong(world, result, dx, dz, w, false, tempBlocksOpen);
    }

    const float surfaceLine = static_cast<float>(Rnd(startY)) + 0.28125f;
    if (FloatsUp(downHeld) && startY >= surfaceLine && result.y < surfaceLine) {
        result.y = surfaceLine;
        verticalSpeed = 0.0f;
    }
    if (result.blockedY) {
        if (!Swimming())
            ReportVerticalBlock(world, speedBefore, startX, startZ, result.y);
        verticalSpeed = 0.0f;
    }
    position = Vector3(result.x, result.y, result.z);
    grounded = result.grounded;
    if (waterLeap && (verticalSpeed <= 0.0f || grounded))
        waterLeap = 0;
}

void MirvoController::StepUpAlong(const World& world, MoveResult& result, float dx, float dz, float halfWidth,
                                  bool alongX, bool tempBlocksOpen) const
{
    const float delta = alongX ? dx : dz;
    if (!(alongX ? result.blockedX : result.blockedZ) || delta == 0.0f)
        return;
    const float sign = delta > 0.0f ? 1.0f : -1.0f;
    const float y = position.Y;
    const float probeX = alongX ? position.X + dx + halfWidth * sign : result.x;
    const float probeZ = alongX ? result.z : position.Z + dz + halfWidth * sign;
    const int n = Size(world);
    int h = std::min(Floor(y + 0.0625f) + 1, n - 1);
    while (h >= 0 && !IsPointSolid(world, probeX, static_cast<float>(h), probeZ, tempBlocksOpen, false))
        --h;
    if (h < 0)
        return;
    const float top = static_cast<float>(h + 1);
    if (!((halfWidth == 0.0f || top > y + 0.001f) && top <= y + 0.0625f))
        return;
    if (alongX)
        result.x = position.X + dx;
    else
        result.z = position.Z + dz;
    if (top > result.y) {
        result.y = top;
        result.grounded = sweepBodyFor(world, tempBlocksOpen, true, false, halfWidth)
                              .groundedAt(result.x, result.y, result.z) ? 1 : 0;
    }
}

void MirvoController::ReportVerticalBlock(const World& world, float verticalSpeedBefore, float startX, float startZ,
                                          float endY)
{
    const bool skateboard = vehicle == VehicleMode::Skateboard;
    if (OnFoot() && verticalSpeedBefore > 10.5f) {
        hardBumpPending = 1;
        hardBumpEvent = 1;
        return;
    }
    if ((OnFoot() || skateboard) && verticalSpeedBefore > 0.0f) {
        const int n = Size(world);
        headBumpEvent = 1;
        headBumpBlockType = TypeAt(world, Clamp(Rnd(startX + kOffset), n), Clamp(Rnd(endY) + 1, n),
                                   Clamp(Rnd(startZ + kOffset), n));
    }
}

// Step 16 of a tick.
void MirvoController::HandleEdges(const World& world, bool moving, bool pushing, bool againstCrate, float dt,
                                  bool tempBlocksOpen)
{
    SlideNudge(world, moving, dt, tempBlocksOpen);
    TeeterAndSteps(world, moving, pushing, againstCrate, dt, tempBlocksOpen);
}

void MirvoController::SlideNudge(const World& world, bool moving, float dt, bool tempBlocksOpen)
{
    const bool slides =
        vehicle == VehicleMode::Jeep || vehicle == VehicleMode::Tank || vehicle == VehicleMode::Skateboard;
    if (!slides || moving) {
        edgeNudgeTime = 0.0f;
        return;
    }
    const auto direction = headingDirection(heading);
    if (grounded && !balloon && !crushed && !onLift && edgeNudgeTime == 0.0f) {
        const float reach = vehicle == VehicleMode::Skateboard ? 0.2265625f : 0.3125f;
        const float below = position.Y - 0.05f;
        const bool front = IsPointSolid(world, position.X + direction.X * reach, below,
                                        position.Z + direction.Y * reach, tempBlocksOpen, false);
        const bool back = IsPointSolid(world, position.X - direction.X * reach, below,
                                       position.Z - direction.Y * reach, tempBlocksOpen, false);
        if (front != back)
            edgeNudgeTime = 0.5f;
    }
    if (edgeNudgeTime > 0.0f) {
        edgeNudgeTime = std::max(edgeNudgeTime - dt, 0.0f);
        const float push = 1.5625f * dt;
        const float nx = position.X + direction.X * push;
        const float nz = position.Z + direction.Y * push;
        if (!IsPointSolid(world, nx, position.Y + 0.05f, nz, tempBlocksOpen, true)) {
            position.X = nx;
            position.Z = nz;
        }
    }
}

bool MirvoController::EdgeGroundAt(const World& world, float x, float z, bool tempBlocksOpen) const
{
    if (onLift && !liftUsesGround)
        return std::fabs(x - liftCentreX) <= 0.5f && std::fabs(z - liftCentreZ) <= 0.5f;
    return IsPointSolid(world, x, position.Y - 0.05f, z, tempBlocksOpen, false);
}

bool MirvoController::TryEdgeStep(const World& world, float distance, bool needsGround, bool tempBlocksOpen)
{
    const auto direction = headingDirection(heading);
    const float nx = position.X + direction.X * distance;
    const float nz = position.Z + direction.Y * distance;
    if (IsPointSolid(world, nx, position.Y + 0.05f, nz, tempBlocksOpen, true))
        return false;
    if (needsGround && !EdgeGroundAt(world, nx, nz, tempBlocksOpen))
        return false;
    position.X = nx;
    position.Z = nz;
    return true;
}

void MirvoController::TeeterAndSteps(const World& world, bool moving, bool pushing, bool againstCrate, float dt,
                                     bool tempBlocksOpen)
{
    const bool mode = OnFoot() || FliesOverBarriers();
    const bool standing = grounded || (onLift && verticalSpeed <= 0.0f);
    if (!mode || moving || !standing || balloon || crushed || Swimming() || pushing || againstCrate) {
        teeterTime = 0.0f;
        stepBackTime = 0.0f;
        stepForwardTime = 0.0f;
        return;
    }
    const bool confined = onLift && !liftUsesGround;
    if (stepForwardTime > 0.0f) {
        stepForwardTime = std::max(stepForwardTime - dt, 0.0f);
        TryEdgeStep(world, 1.25f * dt, true, tempBlocksOpen);
        return;
    }
    if (stepBackTime > 0.0f) {
        stepBackTime = std::max(stepBackTime - dt, 0.0f);
        TryEdgeStep(world, -(1.25f * dt), true, tempBlocksOpen);
        return;
    }
    if (teeterTime > 0.0f) {
        teeterTime -= dt;
        if (teeterTime <= 0.0f) {
            teeterTime = 0.0f;
            stepBackTime = 0.15f;
        }
        return;
    }
    const float d = confined ? 0.09375f : 0.15f;
    const auto direction = headingDirection(heading);
    const bool front = EdgeGroundAt(world, position.X + direction.X * d, position.Z + direction.Y * d, tempBlocksOpen);
    const bool back = EdgeGroundAt(world, position.X - direction.X * d, position.Z - direction.Y * d, tempBlocksOpen);
    if (!front && back) {
        if (FliesOverBarriers()) {
            stepBackTime = 0.15f;
        } else {
            teeterTime = 0.8f;
            teeterEvent = 1;
        }
    } else if (front && !back) {
        stepForwardTime = 0.25f;
        if (!FliesOverBarriers())
            teeterEvent = 1;
    }
}

}  // namespace OmbrixDravlin::Game
