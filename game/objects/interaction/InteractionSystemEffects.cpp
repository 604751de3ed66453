#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/sound/Sound.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace OmbrixDravlin::Game {
namespace {

using Microsoft::Xna::Framework::Vector3;

constexpr Def::ObjectType kFanHitFlashType = 11;
constexpr Def::ObjectType kBubbleType = 15;
constexpr Def::ObjectType kMagicSparkType = 27;
constexpr Def::ObjectType kSmokePuffType = 36;
constexpr Def::ObjectType kBurstParticleType = 41;
constexpr Def::ObjectType kInvertEndParticleType = 42;
constexpr Def::ObjectType kShieldSparkType = 57;
constexpr Def::ObjectType kTeleportArcType = 92;
constexpr Def::ObjectType kLavaPuffType = 93;
constexpr std::uint16_t kShotStopperBlock = 324;
constexpr std::uint16_t kFullySolidMask = 0xFFFF;
constexpr int kSawDeathSound = 75;
constexpr float kBurstReach = 7.8125f;
constexpr float kTrailSpacing = 0.625f;
constexpr std::array<float, 7> kHorizTable{-8.0f, -6.0f, -4.0f, 0.0f, 4.0f, 6.0f, 8.0f};

// Puts a particle already travelling out from `from` to `to`.
void SpawnEffectFlight(WorldRuntime& runtime, Def::ObjectType type, Vector3 from, Vector3 to, float travelOutTime)
{
    MobileObjSpec& flight = runtime.moveObjects[InteractionSystem::SpawnObject(runtime, type, from)];
    flight.end = to;
    flight.travelOutTime = travelOutTime;
    flight.patrolPhase = 2;
}

Vector3 EffectPointAlong(Vector3 point, Vector3 direction, float distance)
{
    return {point.X + direction.X * distance, point.Y + direction.Y * distance, point.Z + direction.Z * distance};
}

bool IsWaterCell(const Worlds::World& world, int x, int y, int z)
{
    return BlockDefinitionRegistry::Instance().Get(WorldCells::TypeAt(world, x, y, z)).water;
}

// One row of the exhaust schedule: the puff ticks within a period, and how
// far behind the vehicle the puff starts when it faces -x or otherwise.
struct PuffSchedule {
    int period;
    std::array<int, 8> ticks;
    int tickCount;
    float offsetFacingMinusX;
    float offsetOtherwise;
};

constexpr PuffSchedule kHelicopterRising{20, {0, 2, 5, 8, 10, 11, 16, 18}, 8, 0.34375f, -0.265625f};
constexpr PuffSchedule kHelicopterMoving{20, {0, 3, 5, 11, 15}, 5, 0.34375f, -0.265625f};
constexpr PuffSchedule kHelicopterHovering{50, {0, 12, 30}, 3, 0.34375f, -0.265625f};
constexpr PuffSchedule kOvercraftRising{20, {0, 2, 5, 8, 11, 13, 14, 18}, 8, 0.0f, 0.0f};
constexpr PuffSchedule kOvercraftLevel{50, {0, 12, 30}, 3, 0.46875f, -0.390625f};
constexpr PuffSchedule kJeepMoving{20, {0, 3, 5, 11, 15}, 5, 0.5f, -0.421875f};
constexpr PuffSchedule kJeepStanding{50, {0, 12, 20, 35}, 4, 0.5f, -0.421875f};
constexpr PuffSchedule kTankMoving{20, {0, 4, 12}, 3, 0.546875f, -0.46875f};
constexpr PuffSchedule kTankStanding{50, {0, 15, 28}, 3, 0.546875f, -0.46875f};

const PuffSchedule* PuffScheduleFor(bool helicopter, bool overcraft, bool jeep, bool tank, bool moving, bool rising)
{
    if (helicopter)
        return rising ? &kHelicopterRising : (moving ? &kHelicopterMoving : &kHelicopterHovering);
    if (overcraft)
        return rising ? &kOvercraftRising : &kOvercraftLevel;
    if (jeep)
        return moving ? &kJeepMoving : &kJeepStanding;
    if (tank)
        return moving ? &kTankMoving : &kTankStanding;
    return nullptr;
}

bool IsPuffTick(const PuffSchedule& schedule, std::int32_t clock)
{
    const int phase = static_cast<int>(clock % schedule.period);
    for (int i = 0; i < schedule.tickCount; ++i) {
        if (schedule.ticks[static_cast<std::size_t>(i)] == phase)
            return true;
    }
    return false;
}

// Cosmetic jitter from the clock alone, so that it never moves the mission's
// random sequence: -20 to 20.
int DownwardPuffJitter(std::int32_t clock)
{
    const std::uint32_t mixed = static_cast<std::uint32_t>(clock) * 1103515245u + 12345u;
    const std::int32_t k = static_cast<std::int32_t>(mixed) / 65536;
    return static_cast<int>(k % 21);
}

} // namespace

void InteractionSystem::SpawnEffect(WorldRuntime& runtime, Def::ObjectType type, float x, float y, float z)
{
    SpawnObject(runtime, type, {x, y, z});
}

void InteractionSystem::SpawnWaterSplash(WorldRuntime& runtime, Def::ObjectType type, float x, float y, float z)
{
    SpawnObject(runtime, type, {x, y, z});
}

void InteractionSystem::SpawnWreck(WorldRuntime& runtime, float x, float y, float z)
{
    SpawnObject(runtime, PlayRules::kWreckType, {x, y, z});
}

void InteractionSystem::SpawnFanHitFlash(WorldRuntime& runtime, float x, float y, float z)
{
    SpawnObject(runtime, kFanHitFlashType, {x, y, z});
}

void InteractionSystem::SpawnTeleportArc(WorldRuntime& runtime, float x, float y, float z)
{
    SpawnObject(runtime, kTeleportArcType, {x, y + 0.078125f, z});
}

void InteractionSystem::RespawnPickupItem(WorldRuntime& runtime, float x, float y, float z, Def::ObjectType type)
{
    SpawnObject(runtime, type, {x, y, z});
}

void InteractionSystem::AppendExplosionFlash(Def::ObjectType type, float x, float y, float z,
    std::vector<MobileObjSpec>& list)
{
    list.push_back(SpawnedRecord(type, {x, y, z}));
}

void InteractionSystem::SpawnInvertBurst(WorldRuntime& runtime, float x, float y, float z, bool starting)
{
    const Vector3 point(x, y, z);
    const Vector3 directions[] = {{0.0f, 1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    for (const Vector3& direction : directions) {
        if (starting) {
            SpawnEffectFlight(
                runtime, kBurstParticleType, point, EffectPointAlong(point, direction, kBurstReach), 78.0f);
        } else {
            SpawnEffectFlight(runtime, kInvertEndParticleType, EffectPointAlong(point, direction, -1.5625f),
                EffectPointAlong(point, direction, 6.25f), 78.0f);
        }
    }
}

void InteractionSystem::SpawnSawDeathBurst(WorldRuntime& runtime, float x, float y, float z, Sound& sound)
{
    const Vector3 point(x, y, z);
    const Vector3 directions[] = {{0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}};
    for (const Vector3& direction : directions)
        SpawnEffectFlight(
            runtime, kBurstParticleType, point, EffectPointAlong(point, direction, kBurstReach), 156.0f);
    sound.Play(kSawDeathSound, false);
}

void InteractionSystem::SpawnTeleportArrival(WorldRuntime& runtime, float x, float y, float z)
{
    const Worlds::World& world = *runtime.world;
    const int n = WorldCells::Size(world);
    const int cx = WorldCells::ClampedCellOf(x, n);
    const int cy = WorldCells::Clamp(WorldCells::Rnd(y), n);
    const int cz = WorldCells::ClampedCellOf(z, n);
    for (const int m : {1, -1}) {
        const int run = AirDistance(world, cx, cy, cz, m, 0) + 1;
        SpawnEffectFlight(runtime, kMagicSparkType, {x, y, z}, {x + static_cast<float>(m * run), y, z},
            static_cast<float>(run * 20));
    }
}

float InteractionSystem::SpawnWaterBubble(WorldRuntime& runtime, float x, float y, float z)
{
    const Worlds::World& world = *runtime.world;
    const int n = WorldCells::Size(world);
    const int cx = WorldCells::CellOf(x);
    const int cz = WorldCells::CellOf(z);
    if (!WorldCells::Inside(cx, n) || !WorldCells::Inside(cz, n))
        return 0.0f;
    const float h = y + 0.3125f;
    const int first = WorldCells::Rnd(h);
    if (first >= n)
        return 0.0f;
    int depth = 0;
    for (int cy = first; cy < n; ++cy) {
        if (cy < 0)
            continue;
        if (!IsWaterCell(world, cx, cy, cz))
            break;
        ++depth;
    }
    if (depth < 2)
        return 0.0f;
    const float riseTime = static_cast<float>((depth - 1) * 10);
    SpawnEffectFlight(runtime, kBubbleType, {x, h, z}, {x, h + static_cast<float>(depth - 1), z}, riseTime);
    return riseTime;
}

bool InteractionSystem::StopsShots(const Worlds::World& world, int x, int y, int z)
{
    const std::uint16_t type = WorldCells::TypeAt(world, x, y, z);
    if (type == 0)
        return false;
    return type == kShotStopperBlock || BlockDefinitionRegistry::Instance().Get(type).quarterMask == kFullySolidMask;
}

int InteractionSystem::AirDistance(const Worlds::World& world, int cx, int cy, int cz, int dx, int dz)
{
    const int n = WorldCells::Size(world);
    if (!WorldCells::Inside(cy, n))
        return 0;
    int count = 0;
    for (int x = cx + dx, z = cz + dz; WorldCells::Inside(x, n) && WorldCells::Inside(z, n); x += dx, z += dz) {
        if (StopsShots(world, x, cy, z))
            break;
        ++count;
        if (dx == 0 && dz == 0)
            break;
    }
    return count;
}

int InteractionSystem::AirDistanceDown(const Worlds::World& world, int cx, int cy, int cz)
{
    if (!WorldCells::InsideWorld(world, cx, cy, cz))
        return 0;
    int count = 0;
    for (int y = cy - 1; y >= 0; --y) {
        if (StopsShots(world, cx, y, cz))
            break;
        ++count;
    }
    return count;
}

void InteractionSystem::ResetMagicTrail(float x, float y, float z)
{
    trailLastPos = {x, y, z};
}

void InteractionSystem::TickMagicTrail(WorldRuntime& runtime, float x, float y, float z, bool shield, bool power)
{
    if (!shield && !power)
        return;
    const float travelled =
        std::fabs(x - trailLastPos.X) + std::fabs(y - trailLastPos.Y) + std::fabs(z - trailLastPos.Z);
    if (travelled < kTrailSpacing)
        return;
    SpawnObject(runtime, shield ? kShieldSparkType : kMagicSparkType, {x, y, z});
    trailLastPos = {x, y, z};
}

void InteractionSystem::SpawnLavaAscendPuff(WorldRuntime& runtime)
{
    const std::int32_t i = DrawInRange(0, 6);
    const std::int32_t j = DrawInRange(0, 20);
    float h = kHorizTable[static_cast<std::size_t>(i)];
    float v = static_cast<float>(j - 10);
    // Early in the ascent the puffs hug the column and spread upwards.
    if (voyageTime <= 30.0f) {
        h /= 2.0f;
        v *= 4.0f;
    }
    SpawnObject(runtime, kLavaPuffType,
        {voyageWorldPos.X + h / 64.0f, voyageWorldPos.Y + v / 64.0f, voyageWorldPos.Z});
}

void InteractionSystem::TickPollutionPuff(WorldRuntime& runtime, float x, float y, float z, bool helicopter,
    bool overcraft, bool jeep, bool tank, bool moving, bool rising, int facingX)
{
    // Wraps rather than overflows after years of play.
    puffClock = static_cast<std::int32_t>(static_cast<std::uint32_t>(puffClock) + 1u);
    const std::int32_t clock = puffClock;
    const PuffSchedule* schedule = PuffScheduleFor(helicopter, overcraft, jeep, tank, moving, rising);
    if (schedule == nullptr || !IsPuffTick(*schedule, clock))
        return;

    if (schedule == &kOvercraftRising) {
        const int jitter = DownwardPuffJitter(clock);
        const float startX = facingX < 0 ? x + static_cast<float>(jitter - 10) / 64.0f
                                         : x - static_cast<float>(jitter - 15) / 64.0f;
        const float startY = y - 0.34375f;
        SpawnEffectFlight(runtime, kSmokePuffType, {startX, startY, z}, {startX, y - 8.15625f, z}, 62.0f);
        return;
    }
    // The exhaust blows away from where the vehicle faces.
    const bool facingMinusX = facingX < 0;
    const float startX = x + (facingMinusX ? schedule->offsetFacingMinusX : schedule->offsetOtherwise);
    const float endX = facingMinusX ? startX + kBurstReach : startX - kBurstReach;
    SpawnEffectFlight(runtime, kSmokePuffType, {startX, y, z}, {endX, y, z}, 156.0f);
}

} // namespace OmbrixDravlin::Game
