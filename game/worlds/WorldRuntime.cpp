#include "game/worlds/WorldRuntime.h"

#include "game/objects/ObjectDefinitionRegistry.h"
#include "game/worlds/BigDecorRecord.h"
#include "game/worlds/LegacySawFloorUpgrade.h"
#include "game/worlds/MobileObjSpecBuilder.h"
#include "game/worlds/MoveObjectRecord.h"
#include "game/worlds/PlateRotationMetadata.h"
#include "game/worlds/SolidBigDecorIcons.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <utility>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint8_t kRuntimeChunksPerAxis = 10;
constexpr std::size_t kLegacyGridEdge = 100;
constexpr float kRuntimeGridOffset = 50.0f;

const SolidBox kDefaultSolidBox{-0.5f, 0.5f, 0.0f, 2.0f, -0.5f, 0.5f};

SolidBox turnedQuarter(const SolidBox& box)
{
    return {box.zMin, box.zMax, box.yMin, box.yMax, -box.xMax, -box.xMin};
}

// The cell of a coordinate, or -1 when it has none inside `limit`.
int runtimeCellOf(float coordinate, int limit)
{
    const float rounded = std::round(coordinate);
    if (!(rounded >= 0.0f && rounded < static_cast<float>(limit))) {
        return -1;
    }
    return static_cast<int>(rounded);
}

int objectQuarterTurnsAt(const Worlds::World& world, const BigDecorItem& item)
{
    const int limit = world.blocksPerAxis();
    const int x = runtimeCellOf(item.x + kRuntimeGridOffset, limit);
    const int y = runtimeCellOf(item.y, limit);
    const int z = runtimeCellOf(item.z + kRuntimeGridOffset, limit);
    if (x < 0 || y < 0 || z < 0) {
        return 0;
    }
    return ObjectQuarterTurns(world, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
        static_cast<std::uint16_t>(z));
}

bool movesAlongPath(Def::ObjectType type)
{
    const ObjectDefinitionRegistry& registry = ObjectDefinitionRegistry::Instance();
    return registry.IsSupported(type) && registry.Get(type).motionClass != 0;
}

}  // namespace

WorldRuntime::WorldRuntime() : WorldRuntime(std::make_unique<Worlds::World>(kRuntimeChunksPerAxis)) {}

WorldRuntime::WorldRuntime(std::unique_ptr<Worlds::World> loaded) : world(std::move(loaded))
{
    solidBoxesByIcon.max_load_factor(1.0f);
}

WorldRuntime::~WorldRuntime() = default;
WorldRuntime::WorldRuntime(WorldRuntime&&) noexcept = default;
WorldRuntime& WorldRuntime::operator=(WorldRuntime&&) noexcept = default;

bool WorldRuntime::LoadFromVwrFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return false;
    }
    return LoadFromVwrStream(file);
}

// Everything is built beside the current state and swapped in only once the
// world has been read, upgraded and derived, so a bad file leaves the
// playing world whole.
bool WorldRuntime::LoadFromVwrStream(std::istream& stream)
{
    try {
        WorldRuntime loaded(std::make_unique<Worlds::World>(Worlds::World::loadFromStream(stream)));
        UpgradeLegacySawFloors(*loaded.world);
        loaded.ResyncFromWorld();
        AdoptLoaded(std::move(loaded));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void WorldRuntime::AdoptLoaded(WorldRuntime&& loaded) noexcept
{
    world = std::move(loaded.world);
    legacyDecorGrid.clear();
    bigDecor = std::move(loaded.bigDecor);
    hintZones = std::move(loaded.hintZones);
    moveObjects = std::move(loaded.moveObjects);
    spawnX = loaded.spawnX;
    spawnY = loaded.spawnY;
    spawnZ = loaded.spawnZ;
    hasSpawnPoint = loaded.hasSpawnPoint;
    skyRegion = loaded.skyRegion;
    missionNumber = loaded.missionNumber;
    phaseTime = 0.0f;
    phase = 0;
}

void WorldRuntime::ResetSpawnPoint()
{
    spawnX = 0;
    spawnY = 1;
    spawnZ = 0;
    hasSpawnPoint = false;
}

void WorldRuntime::ResyncFromWorld()
{
    skyRegion = world->skyRegion;
    missionNumber = world->missionNumber;
    if (world->hasSpawnPoint) {
        spawnX = world->spawnX;
        spawnY = world->spawnY;
        spawnZ = world->spawnZ;
        hasSpawnPoint = true;
    } else {
        ResetSpawnPoint();
    }
    hintZones = CollectHintZones(*world);

    bigDecor.clear();
    for (const BigDecorRecord& record : CollectBigDecor(*world)) {
        bigDecor.push_back({static_cast<float>(record.x) - kRuntimeGridOffset, static_cast<float>(record.y),
            static_cast<float>(record.z) - kRuntimeGridOffset, record.icon});
    }
    if (bigDecor.empty()) {
        bigDecor = BigDecorFromLegacyGrid(legacyDecorGrid);
    }

    moveObjects.clear();
    for (const MoveObjectRecord& record : CollectMoveObjects(*world)) {
        if (movesAlongPath(record.type)) {
            moveObjects.push_back(MobileObjSpecFromRecord(record));
        }
    }
}

std::vector<BigDecorItem> WorldRuntime::BigDecorFromLegacyGrid(const std::vector<std::uint16_t>& grid)
{
    std::vector<BigDecorItem> items;
    if (grid.size() != kLegacyGridEdge * kLegacyGridEdge) {
        return items;
    }
    for (std::size_t row = 0; row < kLegacyGridEdge; ++row) {
        for (std::size_t column = 0; column < kLegacyGridEdge; ++column) {
            const std::uint16_t icon = grid[row * kLegacyGridEdge + column];
            if (icon != 0) {
                items.push_back({static_cast<float>(column) - kRuntimeGridOffset, 1.0f,
                    static_cast<float>(row) - kRuntimeGridOffset, icon});
            }
        }
    }
    return items;
}

std::vector<SolidBox> WorldRuntime::SolidBigDecorBoxes() const
{
    std::vector<SolidBox> boxes;
    if (!world) {
        return boxes;
    }
    for (const BigDecorItem& item : bigDecor) {
        if (!IsSolidBigDecorIcon(item.icon)) {
            continue;
        }
        const int turns = objectQuarterTurnsAt(*world, item);
        const auto found = solidBoxesByIcon.find(item.icon);
        const std::vector<SolidBox> defaults{kDefaultSolidBox};
        for (SolidBox box : found != solidBoxesByIcon.end() ? found->second : defaults) {
            for (int turn = 0; turn < turns; ++turn) {
                box = turnedQuarter(box);
            }
            const float gridX = item.x + kRuntimeGridOffset;
            const float gridZ = item.z + kRuntimeGridOffset;
            boxes.push_back({box.xMin + gridX, box.xMax + gridX, box.yMin + item.y, box.yMax + item.y,
                box.zMin + gridZ, box.zMax + gridZ});
        }
    }
    return boxes;
}

}  // namespace OmbrixDravlin::Game
