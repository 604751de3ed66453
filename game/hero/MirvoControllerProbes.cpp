#include "game/hero/MirvoController.h"

#include "game/hero/HeroBlockFacts.h"
#include "game/hero/HeroBody.h"
#include "game/hero/HeroCells.h"
#include "game/hero/HeroCollisionContext.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/LavaHeights.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

using namespace HeroCells;
using namespace HeroBody;

constexpr std::uint16_t kTempBlockType = 324;

int lavaFrameAt(std::uint16_t type, int phase, int cx, int cy, int cz)
{
    const int icon = BlockDefinitionRegistry::Instance().ResolveAnimationIconAt(type, phase, cx, cy, cz, true);
    return std::clamp(icon - HeroBlockFacts::kLavaIcon, 0, Worlds::kLavaFrames - 1);
}

// Surface height within the cell, blended from the frame's height grid at the
// cell-local point (u along x, v along z, both 0..1).
float lavaSurfaceWithinCell(int frame, float localX, float localZ)
{
    const float u = std::clamp(localX, 0.0f, 1.0f) * 10.0f;
    const int j = std::clamp(Floor(u), 0, 9);
    const float v = std::clamp(localZ, 0.0f, 1.0f) * 5.0f;
    const int k = std::clamp(Floor(v), 0, 4);
    const float fu = u - static_cast<float>(j);
    const float fv = v - static_cast<float>(k);
    const auto& heights = Worlds::kLavaHeights[frame];
    const float w00 = (1.0f - fu) * (1.0f - fv);
    const float w01 = fu * (1.0f - fv);
    const float w10 = (1.0f - fu) * fv;
    const float w11 = fu * fv;
    return heights[k][j] * w00 + heights[k][j + 1] * w01 + heights[k + 1][j] * w10 + heights[k + 1][j + 1] * w11;
}

bool plateIsSolid(const Worlds::World& world, const HeroBlockFacts& facts, float X, float Y, float Z, int cx, int cy,
                  int cz)
{
    float a = X - static_cast<float>(cx);
    const float b = Y - 0.5f - static_cast<float>(cy);
    float c = Z - static_cast<float>(cz);
    if (IsPlateRotated(world, static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy),
                       static_cast<std::uint16_t>(cz))) {
        const float turnedA = c;
        c = -a;
        a = turnedA;
    }
    float h = b;
    float s = a;
    switch (facts.animationIcon) {
    case 126: h = -a; s = b; break;
    case 129: h = a; s = -b; break;
    case 135: h = -b; s = -a; break;
    default: break;
    }
    const float dc = c - 0.011f;
    const float ds = s + 0.011f;
    const float d2 = dc * dc + ds * ds;
    if (h < -0.515f || h > 0.47f)
        return false;
    if (h <= -0.237f) {
        if (std::fabs(s) <= 0.515f && std::fabs(c) <= 0.54f)
            return true;
        return h >= -0.261f && d2 <= 0.0529f;
    }
    if (h <= -0.17f)
        return d2 <= 0.0529f;
    if (h < 0.104f)
        return d2 <= 0.008464f;
    return d2 <= 0.033489f;
}

bool shapeMaskHolds(std::uint16_t mask, float X, float Y, int cx, int cy)
{
    const int row = ClampedFloor((1.0f - (Y - static_cast<float>(cy))) * 4.0f, 4);
    const int column = ClampedFloor((X - (static_cast<float>(cx) - 0.5f)) * 4.0f, 4);
    return (mask >> (row * 4 + column) & 1u) != 0;
}

bool hasSolidShape(const Worlds::World& world, int cx, int cy, int cz)
{
    return HeroBlockFacts::Of(TypeAt(world, cx, cy, cz)).shapeMask != 0;
}

bool holdsBarBlock(const Worlds::World& world, int cx, int cy, int cz)
{
    return InsideWorld(world, cx, cy, cz) && HeroBlockFacts::IsBar(TypeAt(world, cx, cy, cz));
}

}  // namespace

bool MirvoController::IsPointSolid(const World& world, float x, float y, float z, bool tempBlocksOpen,
                                   bool fineShapes)
{
    const HeroCollisionContext& context = HeroCollisionContext::Current();
    const float X = x + kOffset;
    const float Y = y;
    const float Z = z + kOffset;

    if (context.solidBoxes != nullptr) {
        for (const SolidBox& box : *context.solidBoxes) {
            if (box.xMin < X && X < box.xMax && box.yMin <= Y && Y < box.yMax && box.zMin < Z && Z < box.zMax)
                return true;
        }
    }
    if (context.crateCells != nullptr) {
        for (const Vector3& crate : *context.crateCells) {
            if (std::fabs(X - crate.X) < 0.5f && crate.Y <= Y && Y < crate.Y + 1.0f && std::fabs(Z - crate.Z) < 0.5f)
                return true;
        }
    }

    const int n = Size(world);
    const int cx = ClampedFloor(X + 0.5f, n);
    const int cy = ClampedFloor(Y, n);
    const int cz = ClampedFloor(Z + 0.5f, n);
    HeroCellCache::Cell uncached;
    if (context.cellCache == nullptr) {
        uncached.type = TypeAt(world, cx, cy, cz);
        uncached.facts = &HeroBlockFacts::Of(uncached.type);
    }
    const HeroCellCache::Cell& cell = context.cellCache != nullptr ? context.cellCache->At(world, cx, cy, cz) : uncached;
    const std::uint16_t type = cell.type;
    if (type > HeroBlockFacts::kLastType)
        return true;
    const HeroBlockFacts& facts = *cell.facts;
    switch (facts.rule) {
    case HeroSolidRule::Free:
        return false;
    case HeroSolidRule::Lava: {
        const int frame = lavaFrameAt(type, context.terrainAnimationPhase, cx, cy, cz);
        const float surface = lavaSurfaceWithinCell(frame, X - static_cast<float>(cx) + 0.5f,
                                                    Z - static_cast<float>(cz) + 0.5f) + static_cast<float>(cy);
        return Y <= surface;
    }
    case HeroSolidRule::Temporary:
        if (tempBlocksOpen)
            return false;
        break;
    case HeroSolidRule::Solid:
        return true;
    case HeroSolidRule::Plate:
        return plateIsSolid(world, facts, X, Y, Z, cx, cy, cz);
    case HeroSolidRule::OneWay:
        return context.feetFrom >= static_cast<float>(cy) + 1.0f - 0.02f && Y - static_cast<float>(cy) >= 0.5f;
    case HeroSolidRule::FlightBarrier:
        if (context.passesFlightBarrier)
            return false;
        break;
    case HeroSolidRule::Shaped:
        break;
    }
    return !fineShapes || shapeMaskHolds(facts.shapeMask, X, Y, cx, cy);
}

bool MirvoController::IsSolidAt(const World& world, int cx, int cy, int cz)
{
    return IsCrateCell(cx, cy, cz) || IsBlockSolidAt(world, cx, cy, cz);
}

bool MirvoController::IsBlockSolidAt(const World& world, int cx, int cy, int cz)
{
    if (!InsideWorld(world, cx, cy, cz))
        return false;
    const std::uint16_t type = TypeAt(world, cx, cy, cz);
    return type != 0 && !HeroBlockFacts::Of(type).walkThrough;
}

bool MirvoController::IsClearAt(const World& world, float x, float y, float z, bool tempBlocksOpen)
{
    return !IsPointSolid(world, x, y + 0.05f, z, tempBlocksOpen, true)
        && !IsPointSolid(world, x, y + kHeadHeight, z, tempBlocksOpen, true);
}

bool MirvoController::CanStandAt(const World& world, float x, float y, float z, bool tempBlocksOpen)
{
    const ScopedFeetFrom feet(y);
    return IsClearAt(world, x, y, z, tempBlocksOpen) && IsPointSolid(world, x, y - 0.05f, z, tempBlocksOpen, false);
}

bool MirvoController::HasJumpHeadroom(const World& world, bool tempBlocksOpen) const
{
    const int n = Size(world);
    const int cx = Clamp(Rnd(position.X + kOffset), n);
    const int cz = Clamp(Rnd(position.Z + kOffset), n);
    const int base = Rnd(position.Y);
    for (const int cy : {base + 1, base + 2}) {
        if (!Inside(cy, n))
            continue;
        if (IsCrateCell(cx, cy, cz))
            return false;
        const std::uint16_t type = TypeAt(world, cx, cy, cz);
        if (tempBlocksOpen && type == kTempBlockType)
            continue;
        if (HeroBlockFacts::Of(type).shapeMask != 0)
            return false;
    }
    return true;
}

int MirvoController::GetBarreCellType(const World& world, int cx, int cy, int cz)
{
    if (!holdsBarBlock(world, cx, cy, cz))
        return 0;
    if (cy > 0 && (IsCrateCell(cx, cy - 1, cz) || hasSolidShape(world, cx, cy - 1, cz)))
        return 2;
    return 1;
}

void MirvoController::KeepOnBarRow(const World& world, int cx, int cy, int cz)
{
    const bool alongZ = holdsBarBlock(world, cx, cy, cz - 1) || GetBarreCellType(world, cx, cy, cz + 1) != 0;
    const bool alongX = holdsBarBlock(world, cx - 1, cy, cz) || GetBarreCellType(world, cx + 1, cy, cz) != 0;
    constexpr float kHalfPi = 1.5707964f;
    constexpr float kPi = 3.1415927f;
    if (alongX && alongZ) {
        barHeading = heading;
    } else if (alongZ) {
        position.X = static_cast<float>(cx) - kOffset;
        barHeading = std::cos(heading) <= 0.0f ? kPi : 0.0f;
    } else {
        position.Z = static_cast<float>(cz) - kOffset;
        barHeading = std::sin(heading) >= 0.0f ? kHalfPi : -kHalfPi;
    }
}

bool MirvoController::CanLeaveVehicle(const World& world, bool blockedByGame, bool tempBlocksOpen) const
{
    if (vehicle == VehicleMode::None || grounded == 0 || blockedByGame)
        return false;
    switch (vehicle) {
    case VehicleMode::Helicopter:
    case VehicleMode::Overcraft: {
        const ScopedFeetFrom feet(position.Y);
        const float ax = std::sin(heading) * 0.140625f;
        const float az = -std::cos(heading) * 0.140625f;
        const float below = position.Y - 0.05f;
        return IsPointSolid(world, position.X + ax, below, position.Z + az, tempBlocksOpen, false)
            && IsPointSolid(world, position.X - ax, below, position.Z - az, tempBlocksOpen, false);
    }
    case VehicleMode::Skateboard:
        return std::fabs(vehicleSpeed) < 2.5f;
    default:
        return true;
    }
}

bool MirvoController::HelicopterHitsCeiling(const World& world, bool tempBlocksOpen) const
{
    const float top = position.Y + 0.875f;
    return vehicle == VehicleMode::Helicopter && top < static_cast<float>(Size(world))
        && IsPointSolid(world, position.X, top, position.Z, tempBlocksOpen, true);
}

bool MirvoController::BothFeetOnGround(const World& world, bool tempBlocksOpen) const
{
    const ScopedHeroCollisionContext published(crateCells, solidBoxes, terrainPhase,
                                               HeroCollisionContext::Current().passesFlightBarrier);
    const ScopedFeetFrom feet(position.Y);
    if (grounded == 0)
        return false;
    const float ax = std::sin(heading) * 0.171875f;
    const float az = -std::cos(heading) * 0.171875f;
    const float below = position.Y - 0.05f;
    return IsPointSolid(world, position.X + ax, below, position.Z + az, tempBlocksOpen, false)
        && IsPointSolid(world, position.X - ax, below, position.Z - az, tempBlocksOpen, false);
}

bool MirvoController::IsTouchingLava(const World& world) const
{
    static constexpr float kOffsets[5][2] = {
        {0.0f, 0.0f}, {0.171875f, 0.0f}, {-0.171875f, 0.0f}, {0.0f, 0.171875f}, {0.0f, -0.171875f}};
    const int n = Size(world);
    const float X = position.X + kOffset;
    const float Z = position.Z + kOffset;
    const float y = position.Y;
    for (const auto& offset : kOffsets) {
        const float px = X + offset[0];
        const float pz = Z + offset[1];
        const int cx = Floor(px + 0.5f);
        const int cz = Floor(pz + 0.5f);
        if (!Inside(cx, n) || !Inside(cz, n))
            continue;
        const int top = std::min(Floor(y + kHeadHeight), n - 1);
        for (int cy = std::max(Floor(y) - 1, 0); cy <= top; ++cy) {
            const std::uint16_t type = TypeAt(world, cx, cy, cz);
            if (!HeroBlockFacts::Of(type).isLava())
                continue;
            const int frame = lavaFrameAt(type, terrainPhase, cx, cy, cz);
            const float surface = lavaSurfaceWithinCell(frame, px - static_cast<float>(cx) + 0.5f,
                                                        pz - static_cast<float>(cz) + 0.5f) + static_cast<float>(cy);
            if (y + kHeadHeight >= static_cast<float>(cy) && y <= surface + 0.0051f)
                return true;
        }
    }
    return false;
}

bool MirvoController::IsTouchingSawBlade(const World& world, float fromY) const
{
    const int n = Size(world);
    const float X = position.X + kOffset;
    const float Z = position.Z + kOffset;
    const float y = position.Y;
    const float highest = std::max(y, fromY);
    const int yFrom = std::max(Floor(std::min(y, fromY)) - 1, 0);
    const int yTo = std::min(Floor(highest + kHeadHeight), n - 1);
    const int xFrom = std::max(Floor(X - 0.7f), 0);
    const int xTo = std::min(Ceil(X + 0.7f), n - 1);
    const int zFrom = std::max(Floor(Z - 0.7f), 0);
    const int zTo = std::min(Ceil(Z + 0.7f), n - 1);
    for (int cy = yFrom; cy <= yTo; ++cy) {
        for (int cz = zFrom; cz <= zTo; ++cz) {
            for (int cx = xFrom; cx <= xTo; ++cx) {
                if (!HeroBlockFacts::Of(TypeAt(world, cx, cy, cz)).sawBlade)
                    continue;
                const auto ux = static_cast<std::uint16_t>(cx);
                const auto uy = static_cast<std::uint16_t>(cy);
                const auto uz = static_cast<std::uint16_t>(cz);
                const bool rotated = IsPlateRotated(world, ux, uy, uz);
                const bool oddTurns = ObjectQuarterTurns(world, ux, uy, uz) % 2 != 0;
                const float dx = X - static_cast<float>(cx);
                const float dz = Z - static_cast<float>(cz);
                const float a = std::max(std::fabs(rotated == oddTurns ? dx : dz) - 0.171875f, 0.0f);
                const float b = rotated == oddTurns ? dz : dx;
                const float cellY = static_cast<float>(cy);
                if (a <= 0.466f && std::fabs(b) <= 0.371875f && y <= std::sqrt(0.217156f - a * a) + cellY
                    && cellY + 0.0001f < highest + kHeadHeight)
                    return true;
            }
        }
    }
    return false;
}

std::uint16_t MirvoController::GetGroundBlockType(const World& world) const
{
    if (grounded == 0)
        return 0;
    const int n = Size(world);
    const int cx = Clamp(Rnd(position.X + kOffset), n);
    const int cz = Clamp(Rnd(position.Z + kOffset), n);
    const int lavaY = Floor(position.Y - 0.05f);
    if (Inside(lavaY, n)) {
        const std::uint16_t type = TypeAt(world, cx, lavaY, cz);
        if (HeroBlockFacts::Of(type).isLava())
            return type;
    }
    const int belowY = Rnd(position.Y) - 1;
    return Inside(belowY, n) ? TypeAt(world, cx, belowY, cz) : 0;
}

std::uint16_t MirvoController::GetBlockTypeAt(const World& world) const
{
    const int n = Size(world);
    const int cy = Rnd(position.Y);
    if (!Inside(cy, n))
        return 0;
    return TypeAt(world, Clamp(Rnd(position.X + kOffset), n), cy, Clamp(Rnd(position.Z + kOffset), n));
}

std::uint16_t MirvoController::GetBlockTypeAbove(const World& world) const
{
    const int n = Size(world);
    const int cy = Rnd(position.Y) + 1;
    if (!Inside(cy, n))
        return 0;
    return TypeAt(world, Clamp(Rnd(position.X + kOffset), n), cy, Clamp(Rnd(position.Z + kOffset), n));
}

float MirvoController::FindColumnGroundY(const World& world, float x, float z, float y, bool tempBlocksOpen)
{
    const int n = Size(world);
    for (int h = std::min(Floor(y) + 1, n - 1); h >= 0; --h) {
        if (IsPointSolid(world, x, static_cast<float>(h), z, tempBlocksOpen, false))
            return static_cast<float>(h + 1);
    }
    return -1.0f;
}

}  // namespace OmbrixDravlin::Game
