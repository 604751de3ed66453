#include "game/worlds/HubDoors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace OmbrixDravlin {
namespace {

constexpr std::uint16_t kMissionSignBeforeFirst = 173;
constexpr std::uint16_t kMissionDoorType = 182;
constexpr std::uint16_t kGoldDoorType = 183;
constexpr int kMainHubMission = 1;
constexpr int kLastWorldNumber = 14;
constexpr int kGoldDoorMissionFirst = 180;
constexpr int kGoldDoorMissionLast = 199;
constexpr int kAllGoldDoors = 20;

struct HubAxis {
    int dx, dz;
};

constexpr std::array<HubAxis, 4> kAxes{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

struct SignTypes {
    std::uint16_t open;
    std::uint16_t completed;
};

std::optional<SignTypes> signTypesOfWorld(int worldNumber)
{
    if (worldNumber >= 1 && worldNumber <= 8) {
        return SignTypes{static_cast<std::uint16_t>(worldNumber + 157), static_cast<std::uint16_t>(worldNumber + 165)};
    }
    if (worldNumber == 9) {
        return SignTypes{309, 310};
    }
    if (worldNumber >= 10 && worldNumber <= kLastWorldNumber) {
        return SignTypes{static_cast<std::uint16_t>(worldNumber + 401), static_cast<std::uint16_t>(worldNumber + 406)};
    }
    return std::nullopt;
}

bool insideHub(const Worlds::World& world, const HubCell& cell)
{
    const int limit = world.blocksPerAxis();
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < limit && cell.y < limit && cell.z < limit;
}

Worlds::Block hubBlockAt(const Worlds::World& world, const HubCell& cell)
{
    return world.getBlock(
        static_cast<std::uint16_t>(cell.x), static_cast<std::uint16_t>(cell.y), static_cast<std::uint16_t>(cell.z));
}

template <class Wanted>
std::vector<HubCell> cellsWhere(const Worlds::World& world, Wanted wanted)
{
    std::vector<HubCell> cells;
    const int limit = world.blocksPerAxis();
    for (int y = 0; y < limit; ++y) {
        for (int z = 0; z < limit; ++z) {
            for (int x = 0; x < limit; ++x) {
                if (wanted(hubBlockAt(world, {x, y, z}).type())) {
                    cells.push_back({x, y, z});
                }
            }
        }
    }
    return cells;
}

bool unlocked(const std::function<bool(int)>& isUnlocked, int mission)
{
    return isUnlocked && isUnlocked(mission);
}

// The cell is empty, inside or beyond the world's upper side, and stands on
// a block of the world.
bool freeCellOnGround(const Worlds::World& world, const HubCell& cell)
{
    if (cell.x < 0 || cell.z < 0) {
        return false;
    }
    if (insideHub(world, cell) && hubBlockAt(world, cell).type() != 0) {
        return false;
    }
    const HubCell below{cell.x, cell.y - 1, cell.z};
    return insideHub(world, below) && hubBlockAt(world, below).type() != 0;
}

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

}  // namespace

std::vector<MissionDoor> FindMissionDoors(const Worlds::World& world, int number)
{
    std::vector<MissionDoor> doors;
    if (number < 1 || number > 8) {
        return doors;
    }
    const auto signType = static_cast<std::uint16_t>(number + kMissionSignBeforeFirst);
    for (const HubCell& sign : cellsWhere(world, [signType](std::uint16_t type) { return type == signType; })) {
        for (const HubAxis& axis : kAxes) {
            for (int distance = 1; distance <= 2; ++distance) {
                const HubCell door{sign.x + axis.dx * distance, sign.y, sign.z + axis.dz * distance};
                if (!insideHub(world, door) || hubBlockAt(world, door).type() != kMissionDoorType) {
                    continue;
                }
                const bool known = std::any_of(
                    doors.begin(), doors.end(), [&door](const MissionDoor& found) { return found.door == door; });
                if (!known) {
                    doors.push_back({door, sign});
                }
            }
        }
    }
    return doors;
}

std::vector<HubCell> FindGoldDoors(const Worlds::World& world)
{
    std::vector<HubCell> doors = cellsWhere(world, [](std::uint16_t type) { return type == kGoldDoorType; });
    std::sort(doors.begin(), doors.end(), [](const HubCell& a, const HubCell& b) {
        return std::tie(a.y, a.x, a.z) < std::tie(b.y, b.x, b.z);
    });
    return doors;
}

std::vector<HubCell> FindWorldSigns(const Worlds::World& world, int worldNumber)
{
    const std::optional<SignTypes> types = signTypesOfWorld(worldNumber);
    if (!types) {
        return {};
    }
    return cellsWhere(
        world, [types](std::uint16_t type) { return type == types->open || type == types->completed; });
}

std::uint16_t CompletedWorldSignIcon(std::uint16_t type)
{
    if (type >= 158 && type <= 165) {
        return static_cast<std::uint16_t>(type + 8);
    }
    if (type == 309) {
        return 310;
    }
    if (type >= 411 && type <= 415) {
        return static_cast<std::uint16_t>(type + 5);
    }
    return type;
}

HubDoorPlan AdaptHubDoors(
    const Worlds::World& world, int mission, const std::function<bool(int)>& isUnlocked, bool allOpen)
{
    HubDoorPlan plan;
    if (mission == kMainHubMission) {
        int openGoldDoors = allOpen ? kAllGoldDoors : 0;
        if (!allOpen) {
            for (int k = kGoldDoorMissionFirst; k <= kGoldDoorMissionLast; ++k) {
                openGoldDoors += unlocked(isUnlocked, k) ? 1 : 0;
            }
        }
        std::vector<HubCell> goldDoors = FindGoldDoors(world);
        goldDoors.resize(std::min(goldDoors.size(), static_cast<std::size_t>(openGoldDoors)));
        plan.goldDoors = std::move(goldDoors);
        for (int w = 1; w <= kLastWorldNumber; ++w) {
            if (!allOpen && !unlocked(isUnlocked, kGoldDoorMissionFirst + w)) {
                continue;
            }
            for (const HubCell& sign : FindWorldSigns(world, w)) {
                const std::uint16_t type = hubBlockAt(world, sign).type();
                if (CompletedWorldSignIcon(type) != type) {
                    plan.signs.push_back(sign);
                }
            }
        }
    } else if (mission > 0 && mission % 10 == 0) {
        for (int i = 1; i <= 8; ++i) {
            if (allOpen || unlocked(isUnlocked, mission + i)) {
                const std::vector<MissionDoor> doors = FindMissionDoors(world, i);
                plan.missionDoors.insert(plan.missionDoors.end(), doors.begin(), doors.end());
            }
        }
    }
    return plan;
}

std::optional<HubArrival> ArrivalBesideSign(const Worlds::World& world, HubCell sign)
{
    if (sign.y <= 0) {
        return std::nullopt;
    }
    for (const HubAxis& axis : kAxes) {
        const HubCell cell{sign.x + axis.dx, sign.y, sign.z + axis.dz};
        if (freeCellOnGround(world, cell)) {
            return HubArrival{cell.x, cell.y, cell.z,
                std::atan2(static_cast<float>(-axis.dx), static_cast<float>(axis.dz))};
        }
    }
    return std::nullopt;
}

std::optional<HubArrival> ArrivalPastDoor(const Worlds::World& world, HubCell door, HubCell sign)
{
    const bool sameX = door.x == sign.x;
    const bool sameZ = door.z == sign.z;
    if (sameX == sameZ || door.y <= 0) {
        return std::nullopt;
    }
    const int stepX = signOf(door.x - sign.x);
    const int stepZ = signOf(door.z - sign.z);
    const HubCell cell{door.x + stepX, door.y, door.z + stepZ};
    if (!freeCellOnGround(world, cell)) {
        return std::nullopt;
    }
    return HubArrival{
        cell.x, cell.y, cell.z, std::atan2(static_cast<float>(-stepX), static_cast<float>(stepZ))};
}

}  // namespace OmbrixDravlin
