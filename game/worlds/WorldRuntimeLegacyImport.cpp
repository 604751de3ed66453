#include "game/worlds/WorldRuntime.h"

#include "game/worlds/LegacyTextWorldReader.h"

#include <exception>
#include <fstream>
#include <utility>

namespace OmbrixDravlin::Game {

// The world is read completely before anything of the runtime changes, so a
// file that fails halfway leaves the playing world as it was.
bool WorldRuntime::LoadFromQuessaroFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file.is_open()) {
        return false;
    }
    try {
        LegacyTextWorld imported = ReadLegacyTextWorld(file);
        std::vector<BigDecorItem> importedDecor = BigDecorFromLegacyGrid(imported.decorGrid);
        world = std::move(imported.world);
        skyRegion = imported.skyRegion;
        missionNumber = 0;
        spawnX = imported.spawnX;
        spawnY = 1;
        spawnZ = imported.spawnZ;
        hasSpawnPoint = true;
        legacyDecorGrid = std::move(imported.decorGrid);
        bigDecor = std::move(importedDecor);
        hintZones.clear();
        moveObjects = std::move(imported.moveObjects);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace OmbrixDravlin::Game
