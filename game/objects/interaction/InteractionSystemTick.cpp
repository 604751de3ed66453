#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/InteractionTickContext.h"
#include "game/objects/interaction/PlayRules.h"
#include "game/sound/Sound.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint16_t kBlitzBaseBlock = 305;
constexpr std::uint16_t kBlitzTopBlock = 304;
constexpr int kBlitzSound = 69;
constexpr int kBlitzPhases[] = {0, 7, 18, 25, 33, 44};
constexpr float kLatchReach = 0.46875f;
constexpr float kConveyorDrift = 0.625f; // blocks per second

bool CellOf(const Worlds::World& world, float x, float y, float z, int& cx, int& cy, int& cz)
{
    cx = WorldCells::CellOf(x);
    cy = WorldCells::Rnd(y);
    cz = WorldCells::CellOf(z);
    return WorldCells::InsideWorld(world, cx, cy, cz);
}

} // namespace

int InteractionSystem::AirDistanceDownFrom(const Worlds::World& world, float x, float y, float z)
{
    const int n = WorldCells::Size(world);
    return AirDistanceDown(world, WorldCells::ClampedCellOf(x, n), WorldCells::Clamp(WorldCells::Rnd(y), n),
        WorldCells::ClampedCellOf(z, n));
}

void InteractionSystem::Update(float dt, WorldRuntime& world, Sound& sound, const InteractionTickInput& input)
{
    InteractionTickContext tick{dt, dt * 20.0f, world, sound, input, {}, {}, std::nullopt, 0.0f, 0.0f, false,
        input.actionPressed};

    BeginTickEvents();
    lastKillerIndex = -1;
    heroCarried = false;
    if (!input.objectsFrozen)
        TickByeBye(dt);
    if (contactLatch &&
        (std::fabs(input.heroX - contactLatchPos.X) > kLatchReach ||
            std::fabs(input.heroY - contactLatchPos.Y) > kLatchReach ||
            std::fabs(input.heroZ - contactLatchPos.Z) > kLatchReach))
        contactLatch = false;
    dynamiteTaken = false;
    if (input.heroPresent) {
        TickVoyage(dt, world, sound);
        FindCarrier(tick);
    }
    if (treasureTotal < 0) {
        treasureTotal = static_cast<std::int32_t>(std::count_if(world.moveObjects.begin(), world.moveObjects.end(),
            [](const MobileObjSpec& object) { return object.type == PlayRules::kTreasureType; }));
    }
    if (blitzEmitterState < 0)
        ScanBlitzEmitters(*world.world);
    PlayBlitz(tick);

    if (input.heroPresent)
        ListPersonalObjects(tick);
    const std::size_t count = world.moveObjects.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (world.moveObjects[index].active)
            WalkObject(tick, index);
    }
    if (!tick.exitTouched)
        exitMessageTimer = 0.0f;
    if (input.heroPresent) {
        OpenKeyedDoors(tick);
        TickCrumblingFloor(tick);
        TickGlueShots(tick);
    }
    MergeSpawned(tick);
    RegisterCells(tick);
}

void InteractionSystem::FindCarrier(InteractionTickContext& tick) const
{
    const InteractionTickInput& in = tick.input;
    const std::vector<MobileObjSpec>& objects = tick.world.moveObjects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const MobileObjSpec& lift = objects[i];
        if (!lift.active || PlayRules::DefinitionOf(lift).category != PlayRules::kLiftCategory)
            continue;
        if (std::fabs(in.heroX - lift.position.X) < 0.65f && std::fabs(in.heroZ - lift.position.Z) < 0.65f &&
            std::fabs(in.heroY - (lift.position.Y + 1.0f)) < 0.2f) {
            tick.carrier = i;
            tick.carrierStartX = lift.position.X;
            tick.carrierStartZ = lift.position.Z;
            return;
        }
    }
}

void InteractionSystem::ScanBlitzEmitters(const Worlds::World& world)
{
    blitzEmitterState = 0;
    blitzEmitters.clear();
    const int n = WorldCells::Size(world);
    for (int x = 0; x < n; ++x) {
        for (int z = 0; z < n; ++z) {
            for (int y = 0; y + 1 < n; ++y) {
                if (WorldCells::TypeAt(world, x, y, z) == kBlitzBaseBlock &&
                    WorldCells::TypeAt(world, x, y + 1, z) == kBlitzTopBlock) {
                    blitzEmitters.emplace_back(WorldCells::CellPosition(x), static_cast<float>(y),
                        WorldCells::CellPosition(z));
                    blitzEmitterState = 1;
                }
            }
        }
    }
}

void InteractionSystem::PlayBlitz(InteractionTickContext& tick) const
{
    if (blitzEmitterState != 1)
        return;
    const int remainder = tick.world.phase % 100;
    if (std::find(std::begin(kBlitzPhases), std::end(kBlitzPhases), remainder) == std::end(kBlitzPhases))
        return;
    for (const Vector3& emitter : blitzEmitters)
        tick.sound.PlayAt(kBlitzSound, emitter.X, emitter.Y, emitter.Z, false);
}

void InteractionSystem::WalkObject(InteractionTickContext& tick, std::size_t index)
{
    const InteractionTickInput& in = tick.input;
    MobileObjSpec& object = tick.world.moveObjects[index];
    const ObjectDefinition& definition = PlayRules::DefinitionOf(object);
    if (in.heroPresent && in.heroInCloud && definition.hitsPersonal && CloudStrikes(tick, object))
        return;
    if (in.heroPresent && definition.hitsPersonal && SmashPersonalObject(tick, object))
        return;
    if (definition.category == PlayRules::kLiftCategory) {
        if (!in.objectsFrozen)
            AdvancePatrolStep(object, tick.dt);
        if (tick.carrier == index)
            CarryHero(tick, object);
        return;
    }
    if (!in.objectsFrozen && ApplyMovementRules(tick, index))
        return;
    // A shot that reached its target this tick is gone.
    if (in.heroPresent && object.active)
        ApplyContactRules(tick, index);
}

void InteractionSystem::CarryHero(InteractionTickContext& tick, const MobileObjSpec& lift)
{
    const std::uint8_t conveyor = PlayRules::DefinitionOf(lift).conveyor;
    float drift = 0.0f;
    if (!tick.input.objectsFrozen && conveyor == 1)
        drift = kConveyorDrift * tick.dt;
    else if (!tick.input.objectsFrozen && conveyor == 2)
        drift = -kConveyorDrift * tick.dt;
    heroCarried = true;
    carryDeltaX = lift.position.X - tick.carrierStartX + drift;
    carryDeltaZ = lift.position.Z - tick.carrierStartZ;
    carryTopY = lift.position.Y + 1.0f;
    carrierX = lift.position.X;
    carrierZ = lift.position.Z;
    carrierIsConveyor = conveyor != 0;
}

void InteractionSystem::MergeSpawned(InteractionTickContext& tick)
{
    std::vector<MobileObjSpec>& objects = tick.world.moveObjects;
    std::size_t searchFrom = 0;
    for (const MobileObjSpec& spawned : tick.spawned) {
        // Slots before searchFrom are all active: each merge fills the first free one.
        while (searchFrom < objects.size() && objects[searchFrom].active)
            ++searchFrom;
        if (searchFrom == objects.size())
            objects.push_back(spawned);
        else
            objects[searchFrom] = spawned;
    }
}

void InteractionSystem::RegisterCells(const InteractionTickContext& tick)
{
    const Worlds::World& world = *tick.world.world;
    const int n = WorldCells::Size(world);
    int cx = 0;
    int cy = 0;
    int cz = 0;
    const auto insertCell = [&](float x, float y, float z) {
        if (CellOf(world, x, y, z, cx, cy, cz))
            trajectoryCells.insert(TrajectoryCellKey(cx, cy, cz, n));
    };
    for (const MobileObjSpec& shot : tick.spawned) {
        if (shot.type != PlayRules::kShotType)
            continue;
        const Vector3 d = shot.end - shot.start;
        const float longest = std::max({std::fabs(d.X), std::fabs(d.Y), std::fabs(d.Z)});
        // Far beyond any world: the first cells are all that can lie inside it.
        const float capped = std::min(std::ceil(longest), 4096.0f);
        if (!(capped > 0.0f)) {
            insertCell(shot.start.X, shot.start.Y, shot.start.Z);
            continue;
        }
        const auto points = static_cast<int>(capped);
        for (int i = 0; i <= points; ++i) {
            const auto fi = static_cast<float>(i);
            insertCell(shot.start.X + d.X * fi / capped, shot.start.Y + d.Y * fi / capped,
                shot.start.Z + d.Z * fi / capped);
        }
    }
    for (const MobileObjSpec& object : tick.world.moveObjects) {
        if (!object.active)
            continue;
        const float lift = PlayRules::DefinitionOf(object).category == PlayRules::kLiftCategory ? 1.0f : 0.0f;
        insertCell(object.position.X, object.position.Y + lift, object.position.Z);
    }
}

} // namespace OmbrixDravlin::Game
