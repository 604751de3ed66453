#pragma once

#include "game/objects/MobileObjSpec.h"
#include "game/worlds/BigDecorItem.h"
#include "game/worlds/HintZoneRecord.h"
#include "game/worlds/SolidBox.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace OmbrixDravlin::Game {

// The loaded world as the game plays it: the world itself and the tables the
// play rules read every tick, derived from its metadata records.
class WorldRuntime {
public:
    WorldRuntime();
    ~WorldRuntime();
    WorldRuntime(WorldRuntime&&) noexcept;
    WorldRuntime& operator=(WorldRuntime&&) noexcept;
    WorldRuntime(const WorldRuntime&) = delete;
    WorldRuntime& operator=(const WorldRuntime&) = delete;

    // False, with everything left as it was, when the file cannot be opened
    // or read, or its records cannot be derived.
    bool LoadFromVwrFile(const std::string& path);
    bool LoadFromVwrStream(std::istream& stream);
    void ResyncFromWorld();
    // The boxes that block movement, in grid units.
    std::vector<SolidBox> SolidBigDecorBoxes() const;

    std::unique_ptr<Worlds::World> world;  // never null
    std::unordered_map<std::uint16_t, std::vector<SolidBox>> solidBoxesByIcon;
    std::vector<std::uint16_t> legacyDecorGrid;  // 100 x 100, row-major by z then x
    std::vector<BigDecorItem> bigDecor;
    std::vector<HintZoneRecord> hintZones;
    std::vector<MobileObjSpec> moveObjects;
    std::int32_t spawnX = 0;
    std::int32_t spawnY = 1;
    std::int32_t spawnZ = 0;
    bool hasSpawnPoint = false;
    std::int32_t skyRegion = 0;
    std::int32_t missionNumber = 0;
    float phaseTime = 0.0f;  // seconds toward the next phase step
    std::int32_t phase = 0;  // +1 every 0.05 s of play
    float lastFanX = 0.0f;
    float lastFanY = 0.0f;
    float lastFanZ = 0.0f;

private:
    explicit WorldRuntime(std::unique_ptr<Worlds::World> loaded);

    void AdoptLoaded(WorldRuntime&& loaded) noexcept;
    void ResetSpawnPoint();
};

}  // namespace OmbrixDravlin::Game
