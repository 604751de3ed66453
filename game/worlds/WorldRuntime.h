#pragma once

#include "game/objects/MobileObjSpec.h"
#include "game/worlds/BigDecorItem.h"
#include "game/worlds/HintZoneRecord.h"
#include "game/worlds/SolidBox.h"
#include "game/worlds/World.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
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
    // Imports a legacy text world; false, with everything left as it was,
    // when the file cannot be opened, is empty or holds a block type above 4095.
    bool LoadFromQuessaroFile(const std::string& path);
    // The boxes that block movement, in grid units.
    std::vector<SolidBox> SolidBigDecorBoxes() const;

    // Advances the 20 Hz phase clock and, unless frozen, the movers' path
    // timers. A non-finite or negative dt is ignored; one call plays at most
    // kMaxPhaseStepsPerUpdate steps and drops the time beyond them.
    void Update(float dt, bool freezeMovers);
    static bool IsBlitzActiveAtPhase(int phase);
    static bool IsCrusherActiveAtPhase(int phase);
    static bool IsTempPassableAtPhase(int phase);

    // Toggles the switch under or beside the hero and the saws of its row;
    // the switch's state before the press, or empty when nothing happened.
    std::optional<bool> TryActivateSwitch(float x, float y, float z, bool press);
    // Breaks the fan the hero runs into, with its air stream; its family base.
    std::optional<std::uint16_t> TryConsumeFan(float x, float y, float z);
    // Where a hero at (x, y, z) arrives through a teleporter of the type: one
    // row below the first other block of that type. Outputs untouched on false.
    bool FindTeleportDestination(std::uint16_t type, float x, float y, float z, float& outX, float& outY,
        float& outZ) const;

    static int ComputeWorldSelectTarget(int mission, int number, bool inPack);
    static int ComputeMissionBack(int mission);
    static int ComputeWinExitTarget(int mission);

    static constexpr float kPhaseStepSeconds = 0.05f;
    static constexpr int kMaxPhaseStepsPerUpdate = 1200;  // one minute of play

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
    static std::vector<BigDecorItem> BigDecorFromLegacyGrid(const std::vector<std::uint16_t>& grid);
};

}  // namespace OmbrixDravlin::Game
