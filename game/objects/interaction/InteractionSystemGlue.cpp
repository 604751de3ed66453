#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/InteractionTickContext.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/sound/Sound.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint16_t kCrumblingFloorBlock = 364;
constexpr int kCrumbleStartSound = 72;
constexpr int kNoAmmoSound = 53;
constexpr float kShotCooldown = 0.5f;
constexpr float kDropDelay = 0.4f;
constexpr float kAxisEpsilon = 1.0e-6f;

MobileObjSpec HeroShot(Microsoft::Xna::Framework::Vector3 from, Microsoft::Xna::Framework::Vector3 to, float distance)
{
    MobileObjSpec shot = InteractionSystem::SpawnedRecord(PlayRules::kShotType, from);
    shot.end = to;
    shot.travelOutTime = 5.0f * distance;
    shot.patrolPhase = 2;
    shot.firedByHero = true;
    return shot;
}

// Distance along one axis to the world's far side, or infinity.
float ExitDistance(float from, float direction, int n)
{
    if (direction > kAxisEpsilon)
        return (static_cast<float>(n) - 0.5f - from) / direction;
    if (direction < -kAxisEpsilon)
        return (-0.5f - from) / direction;
    return std::numeric_limits<float>::infinity();
}

} // namespace

void InteractionSystem::TickCrumblingFloor(InteractionTickContext& tick) const
{
    const InteractionTickInput& in = tick.input;
    if (!in.heroVulnerable)
        return;
    const Worlds::World& world = *tick.world.world;
    const int n = WorldCells::Size(world);
    const int column = WorldCells::Rnd(in.heroX);
    const int row = WorldCells::Rnd(in.heroZ);
    const int layer = WorldCells::Clamp(WorldCells::Rnd(in.heroY - 1.0f), n);
    const int x = WorldCells::ClampedCellOf(in.heroX, n);
    const int z = WorldCells::ClampedCellOf(in.heroZ, n);
    if (WorldCells::TypeAt(world, x, layer, z) != kCrumblingFloorBlock)
        return;
    const bool started = std::any_of(tick.world.moveObjects.begin(), tick.world.moveObjects.end(),
        [&](const MobileObjSpec& object) {
            return object.active && object.type == PlayRules::kCrumblingBlockType &&
                WorldCells::Rnd(object.position.X) == column && WorldCells::Rnd(object.position.Z) == row;
        });
    if (started)
        return;
    tick.spawned.push_back(SpawnedRecord(PlayRules::kCrumblingBlockType,
        {static_cast<float>(column), static_cast<float>(layer), static_cast<float>(row)}));
    tick.sound.Play(kCrumbleStartSound, false);
}

void InteractionSystem::TickGlueShots(InteractionTickContext& tick)
{
    const InteractionTickInput& in = tick.input;
    const Vector3 hero(in.heroX, in.heroY, in.heroZ);
    shotCooldown = std::max(0.0f, shotCooldown - tick.dt);
    if (dropDelay > 0.0f) {
        dropDelay -= tick.dt;
        if (dropDelay > 0.0f || shotAmmo <= 0)
            return;
        const auto depth = static_cast<float>(AirDistanceDownFrom(*tick.world.world, hero.X, hero.Y, hero.Z));
        --shotAmmo;
        shotCooldown = kShotCooldown;
        events.push_back(Event::OfKind(EventKind::ShotDropped));
        tick.sound.Play(PlayRules::kShotSound, false);
        if (depth > 0.0f)
            tick.spawned.push_back(HeroShot(hero, {hero.X, hero.Y - depth, hero.Z}, depth));
        return;
    }
    if (!in.firePressed || !in.fireEnabled || shotCooldown != 0.0f)
        return;
    if (shotAmmo <= 0) {
        tick.sound.Play(kNoAmmoSound, false);
        return;
    }
    if (in.heroInHelicopter) {
        dropDelay = kDropDelay;
        events.push_back(Event::OfKind(EventKind::DropArmed));
        return;
    }
    float ux = static_cast<float>(in.facingX);
    float uz = static_cast<float>(in.facingZ);
    if (in.aimHeading) {
        ux = std::sin(*in.aimHeading);
        uz = -std::cos(*in.aimHeading);
    }
    const float range = ThrowRange(tick);
    --shotAmmo;
    shotCooldown = kShotCooldown;
    events.push_back(Event::OfKind(EventKind::ShotThrown));
    tick.sound.Play(PlayRules::kShotSound, false);
    if (range > 0.0f)
        tick.spawned.push_back(HeroShot(hero, {hero.X + ux * range, hero.Y, hero.Z + uz * range}, range));
}

float InteractionSystem::ThrowRange(const InteractionTickContext& tick) const
{
    const InteractionTickInput& in = tick.input;
    const Worlds::World& world = *tick.world.world;
    const int n = WorldCells::Size(world);
    if (!in.aimHeading) {
        return static_cast<float>(AirDistance(world, WorldCells::ClampedCellOf(in.heroX, n),
            WorldCells::Clamp(WorldCells::Rnd(in.heroY), n), WorldCells::ClampedCellOf(in.heroZ, n),
            in.facingX, in.facingZ));
    }
    const float ux = std::sin(*in.aimHeading);
    const float uz = -std::cos(*in.aimHeading);
    const Vector3 from(WorldCells::GridCoordinate(in.heroX), in.heroY, WorldCells::GridCoordinate(in.heroZ));
    float reach = std::min(ExitDistance(from.X, ux, n), ExitDistance(from.Z, uz, n));
    if (!std::isfinite(reach) || reach <= 0.0f)
        return 0.0f;
    const GridRaycastHit hit = RaycastGrid(world, from, {ux, 0.0f, uz}, reach);
    if (hit.hit)
        reach = hit.distance;
    return std::max(0.0f, reach - 0.5f);
}

} // namespace OmbrixDravlin::Game
