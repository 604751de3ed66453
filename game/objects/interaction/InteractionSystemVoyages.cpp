#include "game/objects/interaction/InteractionSystem.h"
#include "game/sound/Sound.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <cmath>

namespace OmbrixDravlin::Game {
namespace {

constexpr int kNoSound = -1;
constexpr int kRewardSound = 3;
constexpr int kLastTreasureSound = 19;
constexpr std::int32_t kFirstSparkleIcon = 230;
constexpr std::int32_t kLastSparkleIcon = 241;
constexpr float kLavaIconDelay = 30.0f;
constexpr std::int32_t kMostLives = 10;

int BeginSoundOf(VoyageKind kind)
{
    switch (kind) {
    case VoyageKind::Treasure:
    case VoyageKind::Key1:
    case VoyageKind::Key2:
    case VoyageKind::Key3:
        return 11;
    case VoyageKind::ExtraLife:
        return 12;
    case VoyageKind::Dynamite:
    case VoyageKind::PersonalObject:
        return 60;
    case VoyageKind::PickupWithoutReward:
        return 54;
    case VoyageKind::RisingSparkle:
    case VoyageKind::LavaAscent:
        return 74;
    case VoyageKind::LifeSpent:
        return 9;
    default:
        return kNoSound;
    }
}

float FixedDurationOf(VoyageKind kind)
{
    switch (kind) {
    case VoyageKind::RisingSparkle:
        return 100.0f;
    case VoyageKind::LavaAscent:
        return 50.0f;
    case VoyageKind::LifeSpent:
        return 40.0f;
    default:
        return -1.0f;
    }
}

} // namespace

void InteractionSystem::BeginVoyage(WorldRuntime& runtime, VoyageKind kind, std::int32_t icon, bool flag,
    float fromX, float fromY, float toX, float toY, Sound& sound, float worldX, float worldY, float worldZ)
{
    if (voyageKind != VoyageKind::None)
        ApplyVoyageReward(runtime, sound);
    voyageKind = kind;
    voyageIcon = icon;
    voyageFlag = flag;
    voyageFromX = fromX;
    voyageFromY = fromY;
    voyageToX = toX;
    voyageToY = toY;
    voyageWorldPos = {worldX, worldY, worldZ};
    voyageTime = 0.0f;
    const float fixed = FixedDurationOf(kind);
    if (fixed > 0.0f) {
        voyageDuration = fixed;
    } else {
        // Saturating: a projection far off the screen must not overflow.
        const auto across = static_cast<std::int64_t>(WorldCells::SaturatingIndex(std::fabs(toX - fromX)));
        const auto down = static_cast<std::int64_t>(WorldCells::SaturatingIndex(std::fabs(toY - fromY)));
        voyageDuration = static_cast<float>((across + down) / 10);
    }
    if (kind == VoyageKind::LifeSpent)
        LoseLife();

    int beginSound = BeginSoundOf(kind);
    if (kind == VoyageKind::Treasure && treasuresCollected + 1 >= treasureTotal)
        beginSound = kLastTreasureSound;
    if (beginSound != kNoSound)
        sound.Play(beginSound, false);
}

void InteractionSystem::TickVoyage(float dt, WorldRuntime& runtime, Sound& sound)
{
    if (voyageKind == VoyageKind::None)
        return;
    const float before = voyageTime;
    voyageTime += dt * 20.0f;
    if (voyageKind == VoyageKind::RisingSparkle && voyageTime < voyageDuration) {
        for (auto step = static_cast<std::int64_t>(before) + 1; step <= static_cast<std::int64_t>(voyageTime); ++step) {
            if (step % 2 == 0)
                voyageIcon = voyageIcon >= kLastSparkleIcon ? kFirstSparkleIcon : voyageIcon + 1;
        }
    }
    if (voyageKind == VoyageKind::LavaAscent)
        SpawnLavaAscendPuff(runtime);
    if (voyageTime >= voyageDuration)
        ApplyVoyageReward(runtime, sound);
}

void InteractionSystem::ApplyVoyageReward(WorldRuntime& runtime, Sound& sound)
{
    const VoyageKind kind = voyageKind;
    voyageKind = VoyageKind::None;
    switch (kind) {
    case VoyageKind::Treasure:
        ++treasuresCollected;
        OpenTreasureDoors(runtime, treasuresCollected, sound);
        break;
    case VoyageKind::Key1:
    case VoyageKind::Key2:
    case VoyageKind::Key3:
        keyHeld[static_cast<std::size_t>(kind) - static_cast<std::size_t>(VoyageKind::Key1)] = 1;
        break;
    case VoyageKind::ExtraLife:
        if (lives < kMostLives)
            ++lives;
        ++livesFound;
        break;
    case VoyageKind::Dynamite:
        ++dynamiteCount;
        break;
    case VoyageKind::PersonalObject:
        ++persoCount;
        break;
    case VoyageKind::PickupWithoutReward:
        break;
    default:
        return;
    }
    sound.PlayDirect(kRewardSound, false);
}

float InteractionSystem::VoyageProgress() const
{
    float elapsed = voyageTime;
    if (voyageKind == VoyageKind::LavaAscent)
        elapsed = std::max(voyageTime - kLavaIconDelay, 0.0f);
    return std::min(elapsed / voyageDuration, 1.0f);
}

float InteractionSystem::VoyageDrawX() const
{
    if (voyageKind == VoyageKind::None || voyageDuration <= 0.0f)
        return voyageFromX;
    return voyageFromX + (voyageToX - voyageFromX) * VoyageProgress();
}

float InteractionSystem::VoyageDrawY() const
{
    if (voyageKind == VoyageKind::None || voyageDuration <= 0.0f)
        return voyageFromY;
    return voyageFromY + (voyageToY - voyageFromY) * VoyageProgress();
}

bool InteractionSystem::VoyageIconVisible() const
{
    if (voyageKind == VoyageKind::LavaAscent)
        return voyageTime - kLavaIconDelay > 0.0f;
    return voyageKind != VoyageKind::None;
}

void InteractionSystem::RequestVoyage(VoyageKind kind, std::int32_t icon, bool flag, float worldX, float worldY,
    float worldZ, float hudX, float hudY, bool towardsHud)
{
    Event event;
    event.kind = EventKind::Voyage;
    event.voyageKind = kind;
    event.voyageIcon = icon;
    event.voyageFlag = flag;
    event.worldPos = {worldX, worldY, worldZ};
    event.hudX = hudX;
    event.hudY = hudY;
    event.towardsHud = towardsHud;
    ReplaceEvent(EventKind::Voyage, event);
}

void InteractionSystem::RequestClear2Ascend(float x, float y, float z)
{
    Event event;
    event.kind = EventKind::Voyage;
    event.voyageKind = VoyageKind::RisingSparkle;
    event.voyageIcon = kFirstSparkleIcon;
    event.worldPos = {x, y, z};
    event.towardsHud = true;
    event.rising = true;
    event.riseHeight = 300.0f;
    ReplaceEvent(EventKind::Voyage, event);
}

} // namespace OmbrixDravlin::Game
