#include "game/worlds/WorldRuntime.h"

#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint16_t kRuleSwitchOff = 384;
constexpr std::uint16_t kRuleSwitchOn = 385;
constexpr std::uint16_t kTurningSaw = 378;
constexpr std::uint16_t kStoppedSaw = 379;
constexpr int kSwitchRowReach = 20;
constexpr float kSwitchReachDistance = 0.55f;
constexpr float kRulesGridOffset = 50.0f;
// Keeps the int conversion of a hero coordinate defined; far beyond any world.
constexpr float kLargestRuleCoordinate = 1.0e6f;

struct FanFamily {
    std::uint16_t base;
    int xStep;
    int yStep;
    std::uint16_t firstStreamType;
};

constexpr std::array<FanFamily, 4> kFans{{
    {126, -1, 0, 110},
    {129, +1, 0, 114},
    {132, 0, +1, 118},
    {135, 0, -1, 122},
}};

struct RuleCell {
    int x = 0, y = 0, z = 0;
};

int nonNegativeRemainder(int value, int divisor)
{
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// Nearest integer, halves away from zero; empty for coordinates no world has.
std::optional<int> roundedCoordinate(float value)
{
    const float rounded = std::round(value);
    if (!(std::fabs(rounded) <= kLargestRuleCoordinate)) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

bool insideWorld(const Worlds::World& world, int x, int y, int z)
{
    const int limit = world.blocksPerAxis();
    return x >= 0 && y >= 0 && z >= 0 && x < limit && y < limit && z < limit;
}

std::uint16_t ruleTypeAt(const Worlds::World& world, int x, int y, int z)
{
    return world.getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z))
        .type();
}

void setRuleType(Worlds::World& world, int x, int y, int z, std::uint16_t type)
{
    world.setBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z),
        Worlds::Block::ofType(type));
}

bool holdsSwitch(const Worlds::World& world, int x, int y, int z)
{
    if (!insideWorld(world, x, y, z)) {
        return false;
    }
    const std::uint16_t type = ruleTypeAt(world, x, y, z);
    return type == kRuleSwitchOff || type == kRuleSwitchOn;
}

float distanceToCellSquare(float offsetX, float offsetZ)
{
    const float outsideX = std::max(0.0f, std::fabs(offsetX) - 0.5f);
    const float outsideZ = std::max(0.0f, std::fabs(offsetZ) - 0.5f);
    return std::sqrt(outsideX * outsideX + outsideZ * outsideZ);
}

std::optional<RuleCell> switchToPress(const Worlds::World& world, float x, float y, float z)
{
    const std::optional<int> bx = roundedCoordinate(x + kRulesGridOffset);
    const std::optional<int> by = roundedCoordinate(y);
    const std::optional<int> bz = roundedCoordinate(z + kRulesGridOffset);
    if (!bx || !by || !bz) {
        return std::nullopt;
    }
    if (holdsSwitch(world, *bx, *by - 1, *bz)) {
        return RuleCell{*bx, *by - 1, *bz};
    }
    std::optional<RuleCell> nearest;
    float nearestDistance = 0.0f;
    for (int cz = *bz - 1; cz <= *bz + 1; ++cz) {
        for (int cx = *bx - 1; cx <= *bx + 1; ++cx) {
            if (!holdsSwitch(world, cx, *by, cz)) {
                continue;
            }
            const float distance = distanceToCellSquare(x + kRulesGridOffset - static_cast<float>(cx),
                z + kRulesGridOffset - static_cast<float>(cz));
            if (!nearest || distance <= nearestDistance) {
                nearest = RuleCell{cx, *by, cz};
                nearestDistance = distance;
            }
        }
    }
    if (!nearest || nearestDistance > kSwitchReachDistance) {
        return std::nullopt;
    }
    return nearest;
}

// A switch whose saws were raised by the floor upgrade or the editor works
// on the row above it.
int sawRowOf(const Worlds::World& world, const RuleCell& sawSwitch)
{
    const std::vector<std::uint8_t>* marker =
        world.findBlockExtraMetadata(static_cast<std::uint16_t>(sawSwitch.x), static_cast<std::uint16_t>(sawSwitch.y),
            static_cast<std::uint16_t>(sawSwitch.z), BlockMetadataKeys::SawMarker);
    const bool raised = marker != nullptr && marker->size() == 1 && marker->front() == 1;
    if (raised && sawSwitch.y + 1 < world.blocksPerAxis()) {
        return sawSwitch.y + 1;
    }
    return sawSwitch.y;
}

const FanFamily* fanFamilyOf(std::uint16_t type)
{
    const std::uint16_t base = BlockDefinitionRegistry::Instance().Get(type).animationBase;
    for (const FanFamily& family : kFans) {
        if (family.base == base) {
            return &family;
        }
    }
    return nullptr;
}

float squared(float value)
{
    return value * value;
}

// Whether a hero whose feet are at b - 0.5 overlaps the fan in the cell.
bool touchesFan(const FanFamily& family, bool rotated, float dx, float dz, float verticalOffset)
{
    constexpr float kHalfHeight = 0.3828125f;
    constexpr float kHalfWidth = 0.28125f;
    constexpr float kMinOverlap = 0.225f;
    constexpr float kMaxReach = 0.401f;
    constexpr float kSkew = 0.011f;
    constexpr float kRadiusSquared = 0.24999f;
    const float v = verticalOffset;
    if (family.base == 126 || family.base == 129) {
        const float along = rotated ? dz : dx;
        const float across = rotated ? -dx : dz;
        float h = 0.0f;
        if (family.base == 126) {
            if (!(kHalfWidth - along >= kMinOverlap && -along - kHalfWidth <= kMaxReach)) {
                return false;
            }
            h = std::fabs(v + kSkew);
        } else {
            if (!(kHalfWidth + along >= kMinOverlap && along - kHalfWidth <= kMaxReach)) {
                return false;
            }
            h = std::fabs(v - kSkew);
        }
        return squared(std::max(0.0f, h - kHalfHeight))
                   + squared(std::max(0.0f, std::fabs(across - kSkew) - kHalfWidth))
               < kRadiusSquared;
    }
    const float p = rotated ? -dx : dz;
    const float a = rotated ? dz : dx;
    float k = 0.0f;
    if (family.base == 132) {
        if (!(v + kHalfHeight >= kMinOverlap && v - kHalfHeight <= kMaxReach)) {
            return false;
        }
        k = std::fabs(a + kSkew);
    } else {
        if (!(kHalfHeight - v >= kMinOverlap && -v - kHalfHeight <= kMaxReach)) {
            return false;
        }
        k = std::fabs(a - kSkew);
    }
    return squared(std::max(0.0f, std::fabs(p - kSkew) - kHalfWidth)) + squared(std::max(0.0f, k - kHalfWidth))
           < kRadiusSquared;
}

void clearFanStream(Worlds::World& world, const FanFamily& family, const RuleCell& fan, bool rotated)
{
    const bool sideFan = family.yStep == 0;
    const int stepX = sideFan && rotated ? 0 : family.xStep;
    const int stepZ = sideFan && rotated ? family.xStep : 0;
    RuleCell cell{fan.x + stepX, fan.y + family.yStep, fan.z + stepZ};
    while (insideWorld(world, cell.x, cell.y, cell.z)) {
        const std::uint16_t type = ruleTypeAt(world, cell.x, cell.y, cell.z);
        if (type < family.firstStreamType || type > family.firstStreamType + 3) {
            break;
        }
        setRuleType(world, cell.x, cell.y, cell.z, 0);
        cell = {cell.x + stepX, cell.y + family.yStep, cell.z + stepZ};
    }
}

}  // namespace

void WorldRuntime::Update(float dt, bool freezeMovers)
{
    if (!std::isfinite(dt) || dt < 0.0f) {
        return;
    }
    phaseTime += dt;
    int steps = 0;
    while (phaseTime >= kPhaseStepSeconds && steps < kMaxPhaseStepsPerUpdate) {
        phaseTime -= kPhaseStepSeconds;
        ++phase;
        ++steps;
    }
    if (phaseTime >= kPhaseStepSeconds) {
        phaseTime = std::fmod(phaseTime, kPhaseStepSeconds);
    }
    if (freezeMovers) {
        return;
    }
    const float played = std::min(dt, static_cast<float>(kMaxPhaseStepsPerUpdate) * kPhaseStepSeconds);
    for (MobileObjSpec& mover : moveObjects) {
        mover.age += played * 20.0f;
    }
}

bool WorldRuntime::IsBlitzActiveAtPhase(int phase)
{
    const int step = nonNegativeRemainder(phase, 100);
    return step <= 49 && step % 2 == 0;
}

bool WorldRuntime::IsCrusherActiveAtPhase(int phase)
{
    return nonNegativeRemainder(phase / 3, 10) <= 2;
}

bool WorldRuntime::IsTempPassableAtPhase(int phase)
{
    return nonNegativeRemainder(phase / 4, 20) >= 18;
}

std::optional<bool> WorldRuntime::TryActivateSwitch(float x, float y, float z, bool press)
{
    if (!press) {
        return std::nullopt;
    }
    const std::optional<RuleCell> target = switchToPress(*world, x, y, z);
    if (!target) {
        return std::nullopt;
    }
    const bool wasOn = ruleTypeAt(*world, target->x, target->y, target->z) == kRuleSwitchOn;
    setRuleType(*world, target->x, target->y, target->z, wasOn ? kRuleSwitchOff : kRuleSwitchOn);
    const std::uint16_t sawBefore = wasOn ? kStoppedSaw : kTurningSaw;
    const std::uint16_t sawAfter = wasOn ? kTurningSaw : kStoppedSaw;
    const int row = sawRowOf(*world, *target);
    for (int cx = target->x - kSwitchRowReach; cx <= target->x + kSwitchRowReach; ++cx) {
        if (insideWorld(*world, cx, row, target->z) && ruleTypeAt(*world, cx, row, target->z) == sawBefore) {
            setRuleType(*world, cx, row, target->z, sawAfter);
        }
    }
    return wasOn;
}

std::optional<std::uint16_t> WorldRuntime::TryConsumeFan(float x, float y, float z)
{
    const int limit = world->blocksPerAxis();
    const std::optional<int> hx = roundedCoordinate(x + kRulesGridOffset);
    const std::optional<int> hz = roundedCoordinate(z + kRulesGridOffset);
    const float b = y - 0.5f;
    const std::optional<int> low = roundedCoordinate(std::floor(b));
    const std::optional<int> high = roundedCoordinate(std::ceil(b + 0.765625f));
    if (!hx || !hz || !low || !high) {
        return std::nullopt;
    }
    for (int cx = std::max(*hx - 1, 0); cx <= std::min(limit - 1, *hx + 1); ++cx) {
        for (int cz = std::max(*hz - 1, 0); cz <= std::min(limit - 1, *hz + 1); ++cz) {
            for (int cy = std::max(*low - 1, 0); cy <= std::min(limit - 1, *high + 1); ++cy) {
                const FanFamily* family = fanFamilyOf(ruleTypeAt(*world, cx, cy, cz));
                if (family == nullptr) {
                    continue;
                }
                const bool rotated = IsPlateRotated(*world, static_cast<std::uint16_t>(cx),
                    static_cast<std::uint16_t>(cy), static_cast<std::uint16_t>(cz));
                const float dx = x + kRulesGridOffset - static_cast<float>(cx);
                const float dz = z + kRulesGridOffset - static_cast<float>(cz);
                const float verticalOffset = b - static_cast<float>(cy) + 0.3828125f;
                if (!touchesFan(*family, rotated, dx, dz, verticalOffset)) {
                    continue;
                }
                setRuleType(*world, cx, cy, cz, 0);
                lastFanX = static_cast<float>(cx) - kRulesGridOffset;
                lastFanY = static_cast<float>(cy);
                lastFanZ = static_cast<float>(cz) - kRulesGridOffset;
                clearFanStream(*world, *family, {cx, cy, cz}, rotated);
                return family->base;
            }
        }
    }
    return std::nullopt;
}

bool WorldRuntime::FindTeleportDestination(
    std::uint16_t type, float x, float y, float z, float& outX, float& outY, float& outZ) const
{
    const int limit = world->blocksPerAxis();
    for (int cx = 0; cx < limit; ++cx) {
        for (int cy = 0; cy < limit; ++cy) {
            for (int cz = 0; cz < limit; ++cz) {
                if (ruleTypeAt(*world, cx, cy, cz) != type) {
                    continue;
                }
                const float px = static_cast<float>(cx) - kRulesGridOffset;
                const float py = static_cast<float>(cy);
                const float pz = static_cast<float>(cz) - kRulesGridOffset;
                if (squared(px - x) + squared(py - y) + squared(pz - z) >= 2.25f) {
                    outX = px;
                    outY = py - 1.0f;
                    outZ = pz;
                    return true;
                }
            }
        }
    }
    return false;
}

int WorldRuntime::ComputeWorldSelectTarget(int mission, int number, bool inPack)
{
    if (mission == 1) {
        return number == 13 && !inPack ? 999 : number * 10;
    }
    return number == 199 ? 1 : (mission / 10) * 10 + number;
}

int WorldRuntime::ComputeMissionBack(int mission)
{
    return mission % 10 == 0 ? 1 : (mission / 10) * 10;
}

int WorldRuntime::ComputeWinExitTarget(int mission)
{
    if (mission == 1) {
        return 199;
    }
    if (mission == 199) {
        return 1;
    }
    return ComputeMissionBack(mission);
}

}  // namespace OmbrixDravlin::Game
