#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/objects/interaction/InteractionSystem.h"
#include "game/objects/interaction/InteractionTickContext.h"
#include "game/sound/Sound.h"
#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr Def::ObjectType kSpecialGoalType = 21;
constexpr Def::ObjectType kExtraLifeType = 6;
constexpr Def::ObjectType kGlueRefillType = 29;
constexpr Def::ObjectType kFirstKeyType = 49;
constexpr Def::ObjectType kDynamiteType = 55;
constexpr std::int32_t kMostLivesBeforePickup = 9;
constexpr std::int32_t kFullAmmo = 10;
constexpr float kExitMessageSteps = 50.0f;
constexpr int kExitLockedSound = 13;
constexpr int kExitReachedSound = 14;
constexpr std::size_t kDoorFillLimit = 63;

using DoorCell = std::array<int, 3>;

bool IsPowerUp(Def::ObjectType type)
{
    return type == 25 || type == 26 || type == 30 || type == 31 || type == 40;
}

// The door's cells of one type, reached face to face from the first.
std::vector<DoorCell> DoorCellsFrom(const Worlds::World& world, DoorCell first, std::uint16_t type)
{
    constexpr DoorCell kNeighbours[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<DoorCell> cells{first};
    for (std::size_t next = 0; next < cells.size() && cells.size() <= kDoorFillLimit; ++next) {
        for (const DoorCell& step : kNeighbours) {
            const DoorCell cell{cells[next][0] + step[0], cells[next][1] + step[1], cells[next][2] + step[2]};
            if (WorldCells::InsideWorld(world, cell[0], cell[1], cell[2]) &&
                WorldCells::TypeAt(world, cell[0], cell[1], cell[2]) == type &&
                std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace

void InteractionSystem::ApplyPickupRules(InteractionTickContext& tick, MobileObjSpec& object)
{
    const InteractionTickInput& in = tick.input;
    const ObjectDefinition& definition = ObjectDefinitionRegistry::Instance().Get(object.type);
    if (!definition.touchPickup)
        return;
    const Vector3 at = object.position;
    const bool touches = MirvoTouches(object.type, at.X - in.heroX, at.Y - in.heroY, at.Z - in.heroZ);
    if (definition.objective) {
        if (touches && !exitReached)
            ApplyExitRule(tick, object);
        return;
    }
    if (!touches)
        return;
    const Def::ObjectType type = object.type;
    if (type == 5) {
        TryCollectBasicPickup(object, tick.spawned);
    } else if (type == kExtraLifeType) {
        if (lives > kMostLivesBeforePickup)
            return;
        object.active = false;
        RequestVoyage(VoyageKind::ExtraLife, 21, false, at.X, at.Y, at.Z,
            210.0f + 16.0f * static_cast<float>(lives + 1), 417.0f, true);
    } else if (IsPowerUp(type)) {
        TryGrantSecretPowerPickup(object, in.pickupGates[0], in.pickupGates[1], in.pickupGates[2], in.pickupGates[3],
            in.heroNotHidden, in.actionPressed);
    } else if (type == kGlueRefillType) {
        if (shotAmmo >= kFullAmmo)
            return;
        RequestVoyage(VoyageKind::PickupWithoutReward, 177, false, at.X, at.Y, at.Z, 570.0f, 430.0f, true);
        shotAmmo = kFullAmmo;
        object.active = false;
    } else if (type >= kFirstKeyType && type < kFirstKeyType + 3) {
        const auto key = static_cast<std::size_t>(type - kFirstKeyType);
        const auto flying = static_cast<VoyageKind>(static_cast<int>(VoyageKind::Key1) + static_cast<int>(key));
        if (keyHeld[key] == 0 && voyageKind != flying)
            TryCollectBasicPickup(object, tick.spawned);
    } else if (type == kDynamiteType) {
        if (!tick.actionAvailable || dynamiteCount != 0 || voyageKind == VoyageKind::Dynamite)
            return;
        dynamiteTaken = true;
        TryCollectBasicPickup(object, tick.spawned);
        events.push_back(Event::OfKind(EventKind::DynamitePickup));
        tick.actionAvailable = false;
    }
}

void InteractionSystem::ApplyExitRule(InteractionTickContext& tick, const MobileObjSpec& exit)
{
    tick.exitTouched = true;
    if (exitMessageTimer > 0.0f) {
        exitMessageTimer -= tick.steps;
        return;
    }
    exitMessageTimer = kExitMessageSteps;
    if (treasuresCollected < treasureTotal) {
        tick.sound.Play(kExitLockedSound, false);
        return;
    }
    exitReached = true;
    exitIsSpecial = exit.type == kSpecialGoalType;
    tick.sound.Play(kExitReachedSound, false);
}

void InteractionSystem::OpenKeyedDoors(InteractionTickContext& tick)
{
    const InteractionTickInput& in = tick.input;
    const int heroY = WorldCells::Rnd(in.heroY);
    const DoorCell candidates[] = {
        {WorldCells::CellOf(in.heroX), heroY, WorldCells::CellOf(in.heroZ)},
        {WorldCells::CellOf(in.heroX + static_cast<float>(in.facingX)), heroY,
            WorldCells::CellOf(in.heroZ + static_cast<float>(in.facingZ))},
    };
    const Worlds::World& world = *tick.world.world;
    for (const DoorCell& cell : candidates) {
        if (!WorldCells::InsideWorld(world, cell[0], cell[1], cell[2]))
            continue;
        const std::uint16_t type = WorldCells::TypeAt(world, cell[0], cell[1], cell[2]);
        const int key = BlockDefinitionRegistry::Instance().Get(type).doorKey;
        if (key < kFirstKeyType || key >= kFirstKeyType + 3)
            continue;
        const auto slot = static_cast<std::size_t>(key - kFirstKeyType);
        if (keyHeld[slot] <= 0)
            continue;
        for (const DoorCell& door : DoorCellsFrom(world, cell, type))
            OpenDoorAt(tick.world, door[0], door[1], door[2], tick.sound);
        keyHeld[slot] = 0;
        RequestVoyage(VoyageKind::KeyToDoor, 7 * static_cast<std::int32_t>(type) - 2124, false,
            WorldCells::CellPosition(cell[0]), static_cast<float>(cell[1]), WorldCells::CellPosition(cell[2]),
            520.0f, 418.0f, false);
    }
}

} // namespace OmbrixDravlin::Game
