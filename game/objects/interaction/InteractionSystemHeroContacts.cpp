#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/objects/interaction/InteractionTickContext.h"
#include "game/sound/Sound.h"

#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint8_t kPersonalCategory = 9;
constexpr Def::ObjectType kWaspType = 44;
constexpr Def::ObjectType kWarningCreatureType = 2;
constexpr Def::ObjectType kElectricArcType = 38;
constexpr Def::ObjectType kLastPersonalType = 203;
constexpr int kGlueDeathSound = 51;
constexpr int kCloudSound = 59;
constexpr int kSparkleSound = 74;

struct Splat {
    Def::ObjectType type;
    float dx;
    float dy;
};

constexpr Splat kSplats[] = {{98, 0, 0}, {99, 0.234375f, -0.3125f}, {99, -0.3125f, -0.28125f},
    {99, 0.359375f, 0.28125f}, {99, -0.234375f, 0.28125f}, {100, 0.5f, -0.15625f}, {100, -0.4375f, -0.234375f}};

bool TouchesHero(const MobileObjSpec& object, const InteractionTickInput& in)
{
    return InteractionSystem::MirvoTouches(object.type, object.position.X - in.heroX, object.position.Y - in.heroY,
        object.position.Z - in.heroZ);
}

bool IsActivePersonalObject(const MobileObjSpec& object)
{
    return object.active && PlayRules::DefinitionOf(object).category == kPersonalCategory;
}

} // namespace

bool InteractionSystem::CloudStrikes(InteractionTickContext& tick, MobileObjSpec& object)
{
    const InteractionTickInput& in = tick.input;
    const Vector3 at = object.position;
    if (!(std::fabs(at.X - in.heroX) < 1.5625f && std::fabs(at.Z - in.heroZ) < 1.5625f &&
            std::fabs(at.Y - in.heroY) < 1.359375f))
        return false;
    Retire(object);
    tick.sound.Play(kCloudSound, false);
    const auto depth = static_cast<float>(AirDistanceDownFrom(*tick.world.world, at.X, at.Y, at.Z));
    MobileObjSpec arc = SpawnedRecord(kElectricArcType, at);
    arc.end.Y -= depth;
    arc.travelOutTime = 5.0f * depth;
    arc.patrolPhase = 2;
    tick.spawned.push_back(arc);
    return true;
}

void InteractionSystem::ListPersonalObjects(InteractionTickContext& tick)
{
    const std::vector<MobileObjSpec>& objects = tick.world.moveObjects;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (IsActivePersonalObject(objects[index]))
            tick.personalObjects.push_back(index);
    }
}

bool InteractionSystem::SmashPersonalObject(InteractionTickContext& tick, MobileObjSpec& object)
{
    for (const std::size_t index : tick.personalObjects) {
        // Smashed or retired earlier in the walk, or its slot reused.
        MobileObjSpec& personal = tick.world.moveObjects[index];
        if (!IsActivePersonalObject(personal))
            continue;
        const Vector3 d = personal.position - object.position;
        if (!MirvoTouches(personal.type, d.X, d.Y, d.Z))
            continue;
        const Vector3 at = object.position;
        AppendExplosionFlash(PlayRules::kExplosionType, at.X, at.Y, at.Z, tick.spawned);
        tick.sound.PlayAt(PlayRules::kBlastSound, at.X, at.Y, at.Z, false);
        events.push_back(Event::OfKind(EventKind::SmallBlast));
        AppendExplosionFlash(PlayRules::kClearingType, at.X, at.Y, at.Z, tick.spawned);
        personal.active = false;
        Retire(object);
        return true;
    }
    return false;
}

void InteractionSystem::ApplyContactRules(InteractionTickContext& tick, std::size_t index)
{
    const InteractionTickInput& in = tick.input;
    MobileObjSpec& object = tick.world.moveObjects[index];
    const Vector3 at = object.position;
    const ObjectDefinition& definition = PlayRules::DefinitionOf(object);

    if (object.type == PlayRules::kShotType) {
        if (object.firedByHero || in.heroUntouchable || in.heroOutOfPlay || !TouchesHero(object, in))
            return;
        for (const Splat& splat : kSplats)
            tick.spawned.push_back(SpawnedRecord(splat.type, {at.X + splat.dx, at.Y + splat.dy, at.Z}));
        lastKillerIndex = static_cast<std::int32_t>(index);
        lastKillerType = PlayRules::kShotType;
        object.active = false;
        events.push_back(Event::OfKind(EventKind::HeroKilled));
        RaiseDeathLock(2, 1);
        tick.sound.PlayAt(kGlueDeathSound, at.X, at.Y, at.Z, false);
        return;
    }
    if (object.type == kWaspType) {
        if (!in.heroUntouchable && TouchesHero(object, in))
            events.push_back(Event::OfKind(EventKind::BalloonGrab));
        return;
    }
    if (object.type == PlayRules::kCreatureType) {
        const bool atStop = object.patrolPhase == 1 || object.patrolPhase == 3;
        if (!atStop || in.heroOnBalloon || in.heroUntouchable || in.heroOutOfPlay || !in.heroVulnerable ||
            !TouchesHero(object, in))
            return;
        events.push_back(Event::OfKind(EventKind::HeroKilled));
        RaiseDeathLock(2, 1);
        if (in.heroOnFoot) {
            tick.sound.PlayAt(kGlueDeathSound, at.X, at.Y, at.Z, false);
        } else {
            tick.sound.PlayAt(PlayRules::kBlastSound, at.X, at.Y, at.Z, false);
            AppendExplosionFlash(PlayRules::kBigExplosionType, at.X, at.Y, at.Z, tick.spawned);
            events.push_back(Event::OfKind(EventKind::SmallBlast));
        }
        AppendExplosionFlash(PlayRules::kTentacleType, in.heroX, in.heroY, in.heroZ, tick.spawned);
        return;
    }
    if (definition.hostile) {
        if (in.heroDucking && definition.passesOverDucking)
            return;
        const bool touches = TouchesHero(object, in);
        if (object.type == kWarningCreatureType && !touches) {
            const Vector3 d(at.X - in.heroX, at.Y - in.heroY, at.Z - in.heroZ);
            if (std::fabs(d.X) < 0.75f && std::fabs(d.Z) < 0.75f && d.Y > -0.8125f && d.Y < 1.390625f)
                ReplaceEvent(EventKind::EnemyNear, Event::OfKind(EventKind::EnemyNear));
            return;
        }
        if (touches && !in.heroUntouchable && !contactLatch)
            HitByHostile(tick, object);
        return;
    }
    const bool personal = object.type >= PlayRules::kFirstPersonalType && object.type <= kLastPersonalType;
    if (personal && object.type - PlayRules::kFirstPersonalType != ownBombColor) {
        if (in.heroUntouchable || !in.heroVulnerable || !TouchesHero(object, in))
            return;
        lastKillerType = object.type;
        lastKillerIndex = static_cast<std::int32_t>(index);
        object.active = false;
        KillHero(object, tick.sound);
        events.push_back(Event::OfKind(EventKind::SmallBlast));
        tick.sound.PlayAt(PlayRules::kBlastSound, at.X, at.Y, at.Z, false);
        AppendExplosionFlash(PlayRules::kBigExplosionType, at.X, at.Y, at.Z, tick.spawned);
        return;
    }
    ApplyPickupRules(tick, object);
}

void InteractionSystem::HitByHostile(InteractionTickContext& tick, MobileObjSpec& object)
{
    const InteractionTickInput& in = tick.input;
    const ObjectDefinition& definition = PlayRules::DefinitionOf(object);
    if (in.heroOnBalloon && definition.popsBalloon) {
        events.push_back(Event::OfKind(EventKind::BalloonPop));
        contactLatch = true;
        contactLatchPos = {in.heroX, in.heroY, in.heroZ};
        return;
    }
    const Vector3 at = object.position;
    Retire(object);
    tick.sound.PlayAt(PlayRules::kBlastSound, at.X, at.Y, at.Z, false);
    if (in.heroVulnerable && !in.heroInGroundVehicle)
        KillHero(object, tick.sound);
    if (definition.heavyImpact) {
        events.push_back(Event::OfKind(EventKind::BigBlast));
        AppendExplosionFlash(PlayRules::kBigExplosionType, at.X, at.Y, at.Z, tick.spawned);
    } else {
        events.push_back(Event::OfKind(EventKind::SmallBlast));
        AppendExplosionFlash(PlayRules::kExplosionType, at.X, at.Y, at.Z, tick.spawned);
    }
}

void InteractionSystem::KillHero(const MobileObjSpec& killer, Sound& sound)
{
    events.push_back(Event::OfKind(EventKind::HeroKilled));
    const std::int32_t style = DrawInRange(0, 1);
    RaiseDeathLock(style == 1 ? 1 : 0, 0);
    if (style != 1)
        return;
    sound.Play(kSparkleSound, false);
    RequestClear2Ascend(killer.position.X, killer.position.Y, killer.position.Z);
}

void InteractionSystem::RaiseDeathLock(std::uint8_t style, std::uint8_t flag)
{
    Event lock = Event::OfKind(EventKind::DeathLock);
    lock.deathStyle = style;
    lock.deathFlag = flag;
    ReplaceEvent(EventKind::DeathLock, lock);
}

} // namespace OmbrixDravlin::Game
