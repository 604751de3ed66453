#include "game/worlds/LegacySawFloorUpgrade.h"

#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/BlockMetadataKeys.h"
#include "game/worlds/PlateRotationMetadata.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace OmbrixDravlin::Game {
namespace {

constexpr std::uint16_t kSwitchOffType = 384;
constexpr std::uint16_t kSwitchOnType = 385;
constexpr std::uint16_t kFirstSawType = 378;
constexpr std::uint16_t kLastSawType = 383;
constexpr std::uint16_t kFallbackFloorType = 35;
constexpr int kFloorSearchRadius = 3;
constexpr std::size_t kMaxFloorCandidates = 8;
constexpr int kSwitchReach = 20;

struct RaisedSaw {
    int x = 0, y = 0, z = 0;
    std::uint16_t type = 0;
    bool plateRotated = false;
    std::uint16_t floorType = 0;
};

struct SawSwitch {
    int x = 0, y = 0, z = 0;
};

// At most eight distinct types, counted in order of first appearance.
class FloorTypeTally {
public:
    void add(std::uint16_t type)
    {
        for (std::size_t i = 0; i < used_; ++i) {
            if (entries_[i].first == type) {
                ++entries_[i].second;
                return;
            }
        }
        if (used_ < entries_.size()) {
            entries_[used_++] = {type, 1};
        }
    }
    bool empty() const { return used_ == 0; }
    // The most frequent type, the earliest on a tie.
    std::uint16_t winner() const
    {
        std::size_t best = 0;
        for (std::size_t i = 1; i < used_; ++i) {
            if (entries_[i].second > entries_[best].second) {
                best = i;
            }
        }
        return entries_[best].first;
    }

private:
    std::array<std::pair<std::uint16_t, int>, kMaxFloorCandidates> entries_{};
    std::size_t used_ = 0;
};

bool isPlainFloorType(std::uint16_t type)
{
    if (type == 0) {
        return false;
    }
    const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(type);
    return definition.quarterMask == 0xFFFF && definition.frameCount == 0 && definition.hazardKind == HazardKind::None;
}

std::uint16_t typeAt(const Worlds::World& world, int x, int y, int z)
{
    return world.getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(z))
        .type();
}

std::uint16_t floorTypeAround(const Worlds::World& world, int sawX, int sawY, int sawZ)
{
    const int limit = world.blocksPerAxis();
    for (const int dy : {0, -1}) {
        const int y = sawY + dy;
        if (y < 0) {
            continue;
        }
        FloorTypeTally tally;
        for (int z = sawZ - kFloorSearchRadius; z <= sawZ + kFloorSearchRadius; ++z) {
            for (int x = sawX - kFloorSearchRadius; x <= sawX + kFloorSearchRadius; ++x) {
                const bool ownCell = x == sawX && y == sawY && z == sawZ;
                if (ownCell || x < 0 || z < 0 || x >= limit || z >= limit) {
                    continue;
                }
                const std::uint16_t type = typeAt(world, x, y, z);
                if (isPlainFloorType(type)) {
                    tally.add(type);
                }
            }
        }
        if (!tally.empty()) {
            return tally.winner();
        }
    }
    return kFallbackFloorType;
}

void raiseSaw(Worlds::World& world, const RaisedSaw& saw)
{
    const auto x = static_cast<std::uint16_t>(saw.x);
    const auto y = static_cast<std::uint16_t>(saw.y);
    const auto z = static_cast<std::uint16_t>(saw.z);
    world.setBlock(x, y, z, Worlds::Block::ofType(saw.floorType));
    world.setBlock(x, static_cast<std::uint16_t>(y + 1), z, Worlds::Block::ofType(saw.type));
    world.removeBlockExtraMetadata(x, y, z, BlockMetadataKeys::BlockQuarterTurns);
    SetPlateRotated(world, x, static_cast<std::uint16_t>(y + 1), z, saw.plateRotated);
}

bool controlsRaisedSaw(const SawSwitch& sawSwitch, const std::vector<RaisedSaw>& saws)
{
    for (const RaisedSaw& saw : saws) {
        if (saw.y == sawSwitch.y && saw.z == sawSwitch.z && std::abs(saw.x - sawSwitch.x) <= kSwitchReach) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UpgradeLegacySawFloors(Worlds::World& world)
{
    if (!world.legacySawFloors) {
        return;
    }
    const int limit = world.blocksPerAxis();
    std::vector<RaisedSaw> saws;
    std::vector<SawSwitch> switches;
    for (int y = 0; y < limit; ++y) {
        for (int z = 0; z < limit; ++z) {
            for (int x = 0; x < limit; ++x) {
                const std::uint16_t type = typeAt(world, x, y, z);
                if (type == kSwitchOffType || type == kSwitchOnType) {
                    switches.push_back({x, y, z});
                } else if (type >= kFirstSawType && type <= kLastSawType && y + 1 < limit
                           && world.getBlock(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y + 1),
                                  static_cast<std::uint16_t>(z)).isAir()) {
                    saws.push_back({x, y, z, type,
                        IsPlateRotated(world, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
                            static_cast<std::uint16_t>(z)),
                        floorTypeAround(world, x, y, z)});
                }
            }
        }
    }
    for (const RaisedSaw& saw : saws) {
        raiseSaw(world, saw);
    }
    for (const SawSwitch& sawSwitch : switches) {
        if (controlsRaisedSaw(sawSwitch, saws)) {
            world.setBlockExtraMetadata(static_cast<std::uint16_t>(sawSwitch.x), static_cast<std::uint16_t>(sawSwitch.y),
                static_cast<std::uint16_t>(sawSwitch.z), BlockMetadataKeys::SawMarker, {1});
        }
    }
    world.legacySawFloors = false;
}

}  // namespace OmbrixDravlin::Game
