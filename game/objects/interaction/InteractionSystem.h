#pragma once

#include "framework/math/Vector3.h"
#include "game/hero/MirvoController.h"
#include "game/objects/MobileObjSpec.h"
#include "game/objects/ObjectType.h"
#include "game/objects/interaction/ByeByePiece.h"
#include "game/objects/interaction/CratePushInput.h"
#include "game/objects/interaction/CratePushResult.h"
#include "game/objects/interaction/EventKind.h"
#include "game/objects/interaction/GridRaycastHit.h"
#include "game/objects/interaction/InteractionEvent.h"
#include "game/objects/interaction/InteractionTickInput.h"
#include "game/objects/interaction/ObjectiveOffset.h"
#include "game/objects/interaction/VoyageKind.h"
#include "game/worlds/SolidBox.h"
#include "game/worlds/WorldRuntime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <unordered_set>
#include <vector>

namespace OmbrixDravlin::Game {

class Sound;
struct InteractionTickContext;

// The play state of one mission beyond the hero's own: what he collected,
// the lift carrying him, the flying icon, the crate push, the mission's one
// random generator and the events of the current tick. The objects live in
// the world runtime; SpawnObject is the only way play rules add them.
// Timers count steps of 1/20 s.
class InteractionSystem {
public:
    using Event = InteractionEvent;
    using Vector3 = Microsoft::Xna::Framework::Vector3;
    using LiftTops = std::array<MirvoController::LiftTop, 4>;

    InteractionSystem();

    // -- Events, lives and the generator.

    // Drops every event of the kind, then appends the given one. A pickup
    // voyage that a later voyage displaces is queued instead of lost.
    void ReplaceEvent(EventKind kind, const Event& event);
    // Starts a tick's event list: empties it and, when no voyage is in
    // flight, hands the oldest queued voyage to the game.
    void BeginTickEvents();
    // Spends a spare life, or with none left counts a game over and refills.
    std::int32_t LoseLife();
    // The top bit of one draw.
    std::int32_t RollClear2Coinflip();
    std::int32_t DrawInRange(std::int32_t low, std::int32_t high);

    // -- Objects.

    // Fills the first free slot, or appends; the index of the new object.
    static std::size_t SpawnObject(WorldRuntime& runtime, Def::ObjectType type, Vector3 point);
    bool HasActiveObjectOfType(const WorldRuntime& runtime, Def::ObjectType type) const;

    // -- Paths and lifts.

    static void AdvancePatrolStep(MobileObjSpec& object, float dt);
    // Moves the lifts alone, as the editor shows them.
    static void AdvanceEditorPlatforms(WorldRuntime& runtime, float dt);
    static bool LiftWithinOverHeight(const WorldRuntime& runtime, float x, float y, float z);
    static int LiftTopsNear(const WorldRuntime& runtime, float x, float y, float z, LiftTops& out);
    static SolidBox LiftRideBox(float x, float y, float z);

    // -- Contacts, mockery and objectives.

    // (dx, dy, dz) is the object's position minus the hero's.
    static bool MirvoTouches(Def::ObjectType type, float dx, float dy, float dz);
    static SolidBox ObjectContactBox(Def::ObjectType type, float x, float y, float z);
    // Sizes in 1/64 block: the sprite's extra width and height above and below.
    static SolidBox MirvoContactBox(float x, float y, float z, float width, float top, float bottom);
    // The hero's gesture at a nearby enemy: 0 none, 63, 64 or 83.
    static std::uint8_t MockeryDetect(const WorldRuntime& runtime, float x, float y, float z, float yaw,
        bool checkBlocks);
    // Treasures first; other goals only while no treasure is left.
    static ObjectiveOffset NearestObjective(const WorldRuntime& runtime, float x, float y, float z);
    static std::optional<float> NearestObjectiveDistance(const WorldRuntime& runtime, float x, float y, float z);
    static std::optional<float> NearestTreasureDistance(const WorldRuntime& runtime, float x, float y, float z);

    // -- Spawned effects and trails.

    // A record as every spawn fills it, standing at the point.
    static MobileObjSpec SpawnedRecord(Def::ObjectType type, Vector3 point);
    static void SpawnEffect(WorldRuntime& runtime, Def::ObjectType type, float x, float y, float z);
    static void SpawnWaterSplash(WorldRuntime& runtime, Def::ObjectType type, float x, float y, float z);
    static void SpawnWreck(WorldRuntime& runtime, float x, float y, float z);
    static void SpawnFanHitFlash(WorldRuntime& runtime, float x, float y, float z);
    static void SpawnTeleportArc(WorldRuntime& runtime, float x, float y, float z);
    static void RespawnPickupItem(WorldRuntime& runtime, float x, float y, float z, Def::ObjectType type);
    // Never into a free slot: objects found during a walk must not be walked.
    static void AppendExplosionFlash(Def::ObjectType type, float x, float y, float z,
        std::vector<MobileObjSpec>& list);
    static void SpawnInvertBurst(WorldRuntime& runtime, float x, float y, float z, bool starting);
    static void SpawnSawDeathBurst(WorldRuntime& runtime, float x, float y, float z, Sound& sound);
    // Two sparks along the floor, to the next wall on each side along x.
    static void SpawnTeleportArrival(WorldRuntime& runtime, float x, float y, float z);
    // The bubble's rise in steps; 0, and no bubble, in water under two cells deep.
    static float SpawnWaterBubble(WorldRuntime& runtime, float x, float y, float z);
    // Cells a shot crosses from (cx, cy, cz) along (dx, dz) before a stopping block.
    static int AirDistance(const Worlds::World& world, int cx, int cy, int cz, int dx, int dz);
    static int AirDistanceDown(const Worlds::World& world, int cx, int cy, int cz);
    // Fully solid blocks and type 324 stop shots, rays and sparks.
    static bool StopsShots(const Worlds::World& world, int x, int y, int z);
    void ResetMagicTrail(float x, float y, float z);
    // A spark every 0.625 blocks of travel while a shield or power runs.
    void TickMagicTrail(WorldRuntime& runtime, float x, float y, float z, bool shield, bool power);
    void SpawnLavaAscendPuff(WorldRuntime& runtime);
    // facingX is the heading's sine rounded: -1, 0 or 1.
    void TickPollutionPuff(WorldRuntime& runtime, float x, float y, float z, bool helicopter, bool overcraft,
        bool jeep, bool tank, bool moving, bool rising, int facingX);

    // -- Enemy shots and the ray cast.

    // A shot to the first wall along x or z, into the tick's added list; the
    // shot sound plays even when the wall is too close for a shot.
    static void FireMirvotShot(const MobileObjSpec& shooter, float dir, bool alongZ, const Worlds::World& world,
        Sound& sound, std::vector<MobileObjSpec>& added);
    // Origin in cell units (cell i spans i - 0.5 to i + 0.5); stops at the
    // first cell that stops shots.
    static GridRaycastHit RaycastGrid(const Worlds::World& world, Vector3 origin, Vector3 direction,
        float maxDistance);
    static std::uint32_t TrajectoryCellKey(int x, int y, int z, int blocksPerAxis);
    bool IsTrajectoryCell(const WorldRuntime& runtime, float x, float y, float z) const;

    // -- Retiring and bye-bye pieces.

    // Takes the object out of play; enemies, vehicles and some power-ups fly off.
    void Retire(MobileObjSpec& object);
    void ByeByeAdd(ByeByePiece piece, float spin, float pace);
    void ByeByeHelicopter(float x, float y, float z);
    void ByeByeFan(std::uint16_t block, float x, float y, float z);
    void TickByeBye(float dt);

    // -- Crates.

    // The nearest crate ahead on the facing axis; none when facing diagonally.
    static std::optional<std::size_t> CrateInFront(const WorldRuntime& runtime, float x, float y, float z,
        float dirX, float dirZ, float reach);
    // Moves the crate group the hero pushes or pulls; the game moves the hero.
    CratePushResult UpdateCratePush(float dt, WorldRuntime& runtime, const CratePushInput& input);
    // Axis 0 is x, 2 is z. Each crate must stay in the world, clear of solid
    // blocks, big decor and other crates, and the bottom row fully supported.
    static bool CrateGroupCanMove(const WorldRuntime& runtime, const std::vector<std::size_t>& group, int axis,
        float delta);
    // An active crate, other than those listed in skip, stands in grid cell
    // (cx, level, cz).
    static bool CrateAtCell(const WorldRuntime& runtime, float cx, int level, float cz,
        const std::vector<std::size_t>& skip);

    // -- Doors.

    // Cell indices of the world. The block goes at once; a type-22 object
    // holding the door's block type shows it going away.
    static void OpenDoor(WorldRuntime& runtime, int x, int y, int z, Sound& sound);
    static void OpenDoorAt(WorldRuntime& runtime, int x, int y, int z, Sound& sound);
    // Every treasure door that the count opens, x outermost, z innermost.
    static void OpenTreasureDoors(WorldRuntime& runtime, std::int32_t treasureCount, Sound& sound);

    // -- Voyages: icons flying between the world and the HUD.

    // A voyage still in flight is granted first. From and to are HUD pixels.
    void BeginVoyage(WorldRuntime& runtime, VoyageKind kind, std::int32_t icon, bool flag, float fromX, float fromY,
        float toX, float toY, Sound& sound, float worldX, float worldY, float worldZ);
    void TickVoyage(float dt, WorldRuntime& runtime, Sound& sound);
    // Grants what the voyage carried and ends it.
    void ApplyVoyageReward(WorldRuntime& runtime, Sound& sound);
    float VoyageDrawX() const;
    float VoyageDrawY() const;
    bool VoyageIconVisible() const;
    void RequestVoyage(VoyageKind kind, std::int32_t icon, bool flag, float worldX, float worldY, float worldZ,
        float hudX, float hudY, bool towardsHud);
    void RequestClear2Ascend(float x, float y, float z);

    // -- Pickups, power-ups, dynamite and personal objects.

    // Treasures, keys and dynamite: the reward waits for the voyage; the
    // sparkles go to the end of the tick's added list.
    void TryCollectBasicPickup(MobileObjSpec& object, std::vector<MobileObjSpec>& added);
    // gate4 is for the invert power-up; extra is needed by power and hide.
    void TryGrantSecretPowerPickup(MobileObjSpec& object, bool gate0, bool gate1, bool gate2, bool gate3, bool gate4,
        bool extra);
    bool PlaceDynamite(WorldRuntime& runtime, float x, float y, float z, bool request, bool allowed);
    // Picks up an own personal object within 1.1, else puts one down here.
    bool TryPerso(WorldRuntime& runtime, float x, float y, float z, bool request, bool allowed);

    // -- Cheats.

    // Enemies vanish in explosions appended at the end; whether any went.
    static bool CheatCleanAll(WorldRuntime& runtime);
    void CheatAllTreasure(WorldRuntime& runtime, Sound& sound);
    // The first active exit; outputs untouched when there is none.
    bool CheatFindExit(const WorldRuntime& runtime, float& x, float& y, float& z) const;

    // -- The tick.

    // Advances every object by one tick; the outcome is left in events and
    // the state fields. Object ages are the world runtime's to advance.
    void Update(float dt, WorldRuntime& world, Sound& sound, const InteractionTickInput& input);
    // Cells below (cx, cy, cz) before the first that stops shots.
    static int AirDistanceDownFrom(const Worlds::World& world, float x, float y, float z);

    // -- State.

    bool heroCarried = false;
    float carryDeltaX = 0.0f;
    float carryDeltaZ = 0.0f;
    float carryTopY = 0.0f;
    float carrierX = 0.0f;
    std::unordered_set<std::uint32_t> trajectoryCells;
    std::vector<ByeByePiece> byeByePieces;
    float byeByeClock = 0.0f;
    float carrierZ = 0.0f;
    bool carrierIsConveyor = false;
    std::int32_t treasuresCollected = 0;
    std::int32_t treasureTotal = -1; // -1 until counted
    std::int32_t blitzEmitterState = -1;
    std::vector<Vector3> blitzEmitters;
    bool exitReached = false;
    bool exitIsSpecial = false;
    float exitMessageTimer = 0.0f;
    std::array<std::int32_t, 3> keyHeld{};
    std::int32_t livesFound = 0;
    std::int32_t lives = 3;
    std::int32_t lastKillerIndex = -1;
    Def::ObjectType lastKillerType = 0;
    std::int32_t gameOvers = 0;
    std::int32_t dynamiteCount = 0;
    std::int32_t puffClock = 0;
    VoyageKind voyageKind = VoyageKind::None;
    std::int32_t voyageIcon = 0;
    bool voyageFlag = false;
    float voyageFromX = 0.0f;
    float voyageFromY = 0.0f;
    float voyageToX = 0.0f;
    float voyageToY = 0.0f;
    float voyageTime = 0.0f;
    float voyageDuration = 0.0f;
    Vector3 voyageWorldPos;
    std::mt19937 rng{0u};
    Vector3 trailLastPos;
    std::int32_t shotAmmo = 0;
    float shotCooldown = 0.0f;
    float dropDelay = 0.0f;
    std::int32_t persoCount = 0;
    std::int32_t ownBombColor = 0;
    bool cratePushing = false;
    bool contactLatch = false;
    Vector3 contactLatchPos;
    bool dynamiteTaken = false;
    std::int32_t pushMode = 0; // 0 none, 1 pushing, 2 pulling
    float pushTime = 0.0f;     // seconds
    CratePushResult lastPush;
    std::vector<Event> events;
    // Pickup voyages raised while another voyage event was already pending,
    // oldest first; one at a time they go to the game once the sky is clear.
    std::deque<Event> queuedVoyages;

private:
    float VoyageProgress() const;

    void FindCarrier(InteractionTickContext& tick) const;
    void ScanBlitzEmitters(const Worlds::World& world);
    void PlayBlitz(InteractionTickContext& tick) const;
    void WalkObject(InteractionTickContext& tick, std::size_t index);
    void CarryHero(InteractionTickContext& tick, const MobileObjSpec& lift);
    void MergeSpawned(InteractionTickContext& tick);
    void RegisterCells(const InteractionTickContext& tick);

    // True when the object's turn ends here.
    bool ApplyMovementRules(InteractionTickContext& tick, std::size_t index);
    void DetonateLitDynamite(InteractionTickContext& tick, std::size_t index);
    void RunBlast(InteractionTickContext& tick, std::size_t index, Vector3 blast, bool first);
    void TickCrumblingBlock(InteractionTickContext& tick, MobileObjSpec& block) const;
    bool TickFollower(InteractionTickContext& tick, MobileObjSpec& follower);
    void FollowPath(InteractionTickContext& tick, MobileObjSpec& object) const;
    void BreakCrateGroup(InteractionTickContext& tick, std::size_t crate);

    bool CloudStrikes(InteractionTickContext& tick, MobileObjSpec& object);
    static void ListPersonalObjects(InteractionTickContext& tick);
    bool SmashPersonalObject(InteractionTickContext& tick, MobileObjSpec& object);
    void ApplyContactRules(InteractionTickContext& tick, std::size_t index);
    void HitByHostile(InteractionTickContext& tick, MobileObjSpec& object);
    void KillHero(const MobileObjSpec& killer, Sound& sound);
    void RaiseDeathLock(std::uint8_t style, std::uint8_t flag);

    void ApplyPickupRules(InteractionTickContext& tick, MobileObjSpec& object);
    void ApplyExitRule(InteractionTickContext& tick, const MobileObjSpec& exit);
    void OpenKeyedDoors(InteractionTickContext& tick);
    void TickCrumblingFloor(InteractionTickContext& tick) const;
    void TickGlueShots(InteractionTickContext& tick);
    float ThrowRange(const InteractionTickContext& tick) const;
    static std::vector<std::size_t> CrateGroupOf(const WorldRuntime& runtime, std::size_t front, bool axisX,
        bool pulling);
    bool MoveCrateGroup(float dt, WorldRuntime& runtime, const CratePushInput& input, std::size_t front, int mode,
        bool axisX, float sign);
};

} // namespace OmbrixDravlin::Game
