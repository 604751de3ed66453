#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/InteractionTickContext.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/sound/Sound.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr Def::ObjectType kSleepingFollowerType = 96;
constexpr Def::ObjectType kFollowerType = 97;
constexpr Def::ObjectType kEnemyHeroType = 32;
constexpr Def::ObjectType kShootingEnemyHeroType = 33;
constexpr int kCrumbleSound = 73;
constexpr int kWakeSound = 92;
constexpr float kFollowerSpeed = 0.3125f; // blocks per second per axis

struct ExpiringEffect {
    Def::ObjectType type;
    float lifetime;
    bool final;
};

constexpr ExpiringEffect kExpiringParticleHandlers[] = {
    {11, 9, true}, {90, 12, true}, {91, 6, true}, {53, 90, true}, {37, 70, true}, {38, 90, false},
    {14, 14, true}, {35, 6, true}, {8, 39, true}, {10, 20, true}, {93, 5, true}, {9, 20, true},
    {41, 16, false}, {42, 16, false}, {39, 11, false}, {36, 16, false}, {57, 20, false}, {27, 24, false},
    {98, 10, false}, {99, 13, false}, {100, 18, false}, {92, 128, false},
};

struct Blast {
    float time;
    float dx;
    float dy;
};

constexpr Blast kBlasts[] = {{50, 0, 0}, {53, -1.5625f, 0.125f}, {55, 1.25f, 0.15625f}, {56, -0.234375f, -1.5625f},
    {59, 0.3125f, 1.09375f}, {62, 0.46875f, -0.78125f}, {64, -0.625f, 0.46875f}, {67, -2.8125f, 0.15625f},
    {69, 3.125f, -0.15625f}};
constexpr float kDynamiteLifetime = 70.0f;

// The block a crumbling block shows at each whole step of its age.
constexpr std::array<std::int16_t, 157> MakeBridgeTable()
{
    std::array<std::int16_t, 157> table{};
    for (std::size_t i = 0; i < 16; ++i)
        table[i] = i % 2 == 0 ? 365 : 366;
    const std::int16_t breaking[] = {367, 368, 369, 370, 371, 372};
    for (std::size_t i = 0; i < 6; ++i) {
        table[16 + 2 * i] = breaking[i];
        table[17 + 2 * i] = breaking[i];
        table[150 - 2 * i] = breaking[i];
        table[151 - 2 * i] = breaking[i];
    }
    for (std::size_t i = 28; i < 140; ++i)
        table[i] = -1;
    table[152] = table[153] = 366;
    table[154] = table[155] = 365;
    table[156] = 364;
    return table;
}

constexpr std::array<std::int16_t, 157> kBridgeTable = MakeBridgeTable();
constexpr float kCrumbleLifetime = 157.0f;

const ExpiringEffect* ExpiringEffectOf(Def::ObjectType type)
{
    for (const ExpiringEffect& effect : kExpiringParticleHandlers) {
        if (effect.type == type)
            return &effect;
    }
    return nullptr;
}

bool Crossed(float age, float steps, float time)
{
    return age - steps < time && time <= age;
}

float StepTowards(float from, float to, float most)
{
    if (to > from)
        return std::min(to, from + most);
    if (to < from)
        return std::max(to, from - most);
    return from;
}

void SetBlockAt(Worlds::World& world, int x, int y, int z, Worlds::Block block)
{
    world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z), block);
}

void BreakBlocksAround(Worlds::World& world, Microsoft::Xna::Framework::Vector3 blast, float objectZ)
{
    const int n = WorldCells::Size(world);
    const int layer = WorldCells::Rnd(blast.Y);
    const int x0 = WorldCells::ClampedCellOf(blast.X - 1.0f, n);
    const int x1 = WorldCells::ClampedCellOf(blast.X + 1.0f, n);
    const int z0 = WorldCells::ClampedCellOf(objectZ - 1.0f, n);
    const int z1 = WorldCells::ClampedCellOf(objectZ + 1.0f, n);
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            for (int y = layer - 1; y <= layer + 1; ++y) {
                if (!WorldCells::Inside(y, n))
                    continue;
                const std::uint16_t type = WorldCells::TypeAt(world, x, y, z);
                const bool breaksBelow = (type == 378 || type == 379) && y <= layer;
                const bool breaksAbove = (type == 404 || type == 410) && y >= layer;
                if (breaksBelow || breaksAbove)
                    SetBlockAt(world, x, y, z, Worlds::Air);
            }
        }
    }
}

bool WithinBlast(Microsoft::Xna::Framework::Vector3 point, Microsoft::Xna::Framework::Vector3 blast)
{
    return std::fabs(point.X - blast.X) <= 1.5f && std::fabs(point.Y - blast.Y) <= 1.5f &&
        std::fabs(point.Z - blast.Z) <= 1.5f;
}

MobileObjSpec ShotRecord(Microsoft::Xna::Framework::Vector3 from, Microsoft::Xna::Framework::Vector3 to,
    float distance)
{
    MobileObjSpec shot = InteractionSystem::SpawnedRecord(PlayRules::kShotType, from);
    shot.end = to;
    shot.travelOutTime = 5.0f * distance;
    shot.patrolPhase = 2;
    return shot;
}

} // namespace

bool InteractionSystem::ApplyMovementRules(InteractionTickContext& tick, std::size_t index)
{
    MobileObjSpec& object = tick.world.moveObjects[index];
    const float age = object.age;
    if (const ExpiringEffect* effect = ExpiringEffectOf(object.type)) {
        if (age >= effect->lifetime) {
            object.active = false;
            return true;
        }
        if (effect->final)
            return true;
    }
    const bool crate = PlayRules::DefinitionOf(object).category == PlayRules::kCrateCategory;
    if (crate && !tick.input.heroOnBalloon && tick.input.heroOnFoot)
        return true;
    switch (object.type) {
    case PlayRules::kDoorOpeningType:
        object.position.Y = object.start.Y + std::min(1.0f, age / 50.0f);
        if (age >= 50.0f)
            object.active = false;
        return true;
    case PlayRules::kLitDynamiteType:
        DetonateLitDynamite(tick, index);
        return true;
    case PlayRules::kCrumblingBlockType:
        TickCrumblingBlock(tick, object);
        return true;
    default:
        break;
    }
    if ((object.type == kSleepingFollowerType || object.type == kFollowerType) && TickFollower(tick, object))
        return true;
    FollowPath(tick, object);
    return false;
}

void InteractionSystem::DetonateLitDynamite(InteractionTickContext& tick, std::size_t index)
{
    const MobileObjSpec stick = tick.world.moveObjects[index];
    for (const Blast& blast : kBlasts) {
        if (Crossed(stick.age, tick.steps, blast.time))
            RunBlast(tick, index, {stick.position.X + blast.dx, stick.position.Y + blast.dy, stick.position.Z},
                &blast == &kBlasts[0]);
    }
    if (stick.age >= kDynamiteLifetime)
        tick.world.moveObjects[index].active = false;
}

void InteractionSystem::RunBlast(InteractionTickContext& tick, std::size_t index, Vector3 blast, bool first)
{
    const float objectZ = tick.world.moveObjects[index].position.Z;
    AppendExplosionFlash(PlayRules::kExplosionType, blast.X, blast.Y, blast.Z, tick.spawned);
    if (first) {
        tick.sound.PlayAt(PlayRules::kBlastSound, blast.X, blast.Y, blast.Z, false);
        events.push_back(Event::OfKind(EventKind::SmallBlast));
    }
    BreakBlocksAround(*tick.world.world, blast, objectZ);
    std::vector<MobileObjSpec>& objects = tick.world.moveObjects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i == index || !objects[i].active || !PlayRules::DefinitionOf(objects[i]).destructible ||
            !WithinBlast(objects[i].position, blast))
            continue;
        if (PlayRules::DefinitionOf(objects[i]).category == PlayRules::kCrateCategory)
            BreakCrateGroup(tick, i);
        else
            Retire(objects[i]);
    }
    const InteractionTickInput& in = tick.input;
    const float dx = in.heroX - blast.X;
    const float dy = blast.Y - in.heroY;
    if (!in.heroUntouchable && dx > -1.0f && dx < 0.9375f && dy > -1.0f && dy < 0.9375f &&
        std::fabs(in.heroZ - objectZ) <= 1.5f) {
        events.push_back(Event::OfKind(EventKind::HeroKilled));
        RaiseDeathLock(0, 0);
    }
}

void InteractionSystem::BreakCrateGroup(InteractionTickContext& tick, std::size_t crate)
{
    std::vector<MobileObjSpec>& objects = tick.world.moveObjects;
    std::vector<std::size_t> group{crate};
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const MobileObjSpec& candidate = objects[i];
            if (!PlayRules::IsActiveCrate(candidate) ||
                std::find(group.begin(), group.end(), i) != group.end())
                continue;
            const bool near = std::any_of(group.begin(), group.end(), [&](std::size_t member) {
                const Vector3 d = candidate.position - objects[member].position;
                return std::fabs(d.X) < 1.5f && std::fabs(d.Y) < 1.5f && std::fabs(d.Z) < 1.5f;
            });
            if (near) {
                group.push_back(i);
                grew = true;
            }
        }
    }
    for (const std::size_t member : group) {
        ByeByePiece piece;
        piece.object = objects[member];
        piece.x = objects[member].position.X;
        piece.y = objects[member].position.Y;
        piece.z = objects[member].position.Z;
        const std::int32_t spin = DrawInRange(7, 22);
        const std::int32_t side = DrawInRange(0, 99);
        ByeByeAdd(piece, static_cast<float>(side % 2 != 0 ? spin : -spin), 1.0f);
        objects[member].active = false;
    }
}

void InteractionSystem::TickCrumblingBlock(InteractionTickContext& tick, MobileObjSpec& block) const
{
    const float age = block.age;
    const Vector3 at = block.position;
    if (Crossed(age, tick.steps, 137.0f))
        tick.sound.PlayAt(kCrumbleSound, at.X, at.Y, at.Z, false);
    const auto step = static_cast<std::size_t>(std::clamp(WorldCells::SaturatingIndex(age), 0, 156));
    const std::int16_t shown = kBridgeTable[step];
    Worlds::World& world = *tick.world.world;
    const int cx = WorldCells::CellOf(at.X);
    const int cy = WorldCells::Rnd(at.Y);
    const int cz = WorldCells::CellOf(at.Z);
    if (WorldCells::InsideWorld(world, cx, cy, cz)) {
        const BlockDefinitionRegistry& blocks = BlockDefinitionRegistry::Instance();
        const auto type = static_cast<std::uint16_t>(shown);
        const bool air = shown <= 0 || (blocks.IsSupported(type) && blocks.Get(type).quarterMask == 0);
        SetBlockAt(world, cx, cy, cz, air ? Worlds::Air : Worlds::Block::ofType(type));
    }
    if (age >= kCrumbleLifetime)
        block.active = false;
}

bool InteractionSystem::TickFollower(InteractionTickContext& tick, MobileObjSpec& follower)
{
    const InteractionTickInput& in = tick.input;
    Vector3 at = follower.position;
    if (follower.type == kSleepingFollowerType) {
        const float dy = at.Y - in.heroY;
        if (!(in.heroPresent && !in.heroHidden && std::fabs(at.X - in.heroX) < 2.25f &&
                std::fabs(at.Z - in.heroZ) < 2.25f && dy > -2.46875f && dy < 2.328125f))
            return false;
        follower.type = kFollowerType;
        tick.sound.PlayAt(kWakeSound, at.X, at.Y, at.Z, false);
    }
    if (in.heroHidden)
        return false;
    const float most = kFollowerSpeed * tick.dt;
    const Vector3 next(StepTowards(at.X, in.heroX, most), StepTowards(at.Y, in.heroY, most),
        StepTowards(at.Z, in.heroZ, most));
    const Worlds::World& world = *tick.world.world;
    const int n = WorldCells::Size(world);
    const int cx = WorldCells::ClampedCellOf(next.X, n);
    const int cy = WorldCells::Clamp(WorldCells::Rnd(next.Y), n);
    const int cz = WorldCells::ClampedCellOf(next.Z, n);
    const std::uint16_t type = WorldCells::TypeAt(world, cx, cy, cz);
    const bool explodes = (type != 0 && BlockDefinitionRegistry::Instance().Get(type).quarterMask != 0) ||
        CrateAtCell(tick.world, static_cast<float>(cx), cy, static_cast<float>(cz), {});
    if (explodes) {
        Retire(follower);
        tick.sound.PlayAt(PlayRules::kBlastSound, next.X, next.Y, next.Z, false);
        AppendExplosionFlash(PlayRules::kWreckType, at.X, at.Y, at.Z, tick.spawned);
        events.push_back(Event::OfKind(EventKind::SmallBlast));
        return true;
    }
    follower.start = next;
    follower.end = next;
    follower.position = next;
    return false;
}

void InteractionSystem::FollowPath(InteractionTickContext& tick, MobileObjSpec& object) const
{
    if (object.start.Equals(object.end))
        return;
    const std::int32_t phase = object.patrolPhase;
    const float before = object.phaseTime;
    AdvancePatrolStep(object, tick.dt);
    if (phase != 1 && phase != 3)
        return;
    const float after = before + tick.steps;
    const Vector3 at = object.position;
    if (object.type == kEnemyHeroType && before < 21.0f && 21.0f <= after) {
        const int depth = AirDistanceDownFrom(*tick.world.world, at.X, at.Y, at.Z);
        tick.sound.PlayAt(PlayRules::kShotSound, at.X, at.Y, at.Z, false);
        if (depth > 0) {
            const auto d = static_cast<float>(depth);
            tick.spawned.push_back(ShotRecord(at, {at.X, at.Y - d, at.Z}, d));
        }
    } else if (object.type == kShootingEnemyHeroType) {
        const bool alongZ = std::fabs(object.end.Z - object.start.Z) > std::fabs(object.end.X - object.start.X);
        const float startOnAxis = alongZ ? object.start.Z : object.start.X;
        const float endOnAxis = alongZ ? object.end.Z : object.end.X;
        const bool atLowerEnd = (phase == 1 && endOnAxis > startOnAxis) || (phase == 3 && startOnAxis > endOnAxis);
        const float outward = atLowerEnd ? -1.0f : 1.0f;
        if (before < 3.0f && 3.0f <= after)
            FireMirvotShot(object, outward, alongZ, *tick.world.world, tick.sound, tick.spawned);
        if (before < 21.0f && 21.0f <= after)
            FireMirvotShot(object, -outward, alongZ, *tick.world.world, tick.sound, tick.spawned);
    }
}

} // namespace OmbrixDravlin::Game
