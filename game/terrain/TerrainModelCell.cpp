#include "game/terrain/TerrainModelCell.h"

#include "game/terrain/TerrainBlockTypes.h"

#include "game/worlds/BlockDefinitionRegistry.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>

namespace OmbrixDravlin::Game {

namespace {

constexpr std::uint16_t kMountedModel = 138;
constexpr std::uint16_t kUnmountedModel = 202;
constexpr std::uint16_t kNotGroundType = 182;

// Types above which the mounted model is drawn without its mount.
constexpr std::array<std::uint16_t, 86> kNoMountsUnderIcons = {
    15,  16,  17,  18,  19,  21,  25,  26,  28,  32,  33,  34,  45,  46,  47,  74,  75,  87,  88,  89,  90,  107,
    108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 129, 135, 138,
    139, 140, 141, 142, 143, 154, 155, 157, 202, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260, 264, 265,
    266, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 317, 378, 404,
};

struct ModelDirection {
    int dx;
    int dz;
};
constexpr std::array<ModelDirection, 4> kModelDirections = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// A model can stand on it, and it ends a model's line of sight.
bool SolidGround(const Worlds::World& world, int x, int y, int z)
{
    if (WorldCells::ValueAt(world, x, y, z) == 0) {
        return false;
    }
    const std::uint16_t type = WorldCells::TypeAt(world, x, y, z);
    return type != kNotGroundType && BlockDefinitionRegistry::Instance().Get(type).quarterMask != 0;
}

std::uint16_t ModelFamily(std::uint16_t type)
{
    return type == kUnmountedModel ? kMountedModel : type;
}

std::uint8_t SameModelNeighbours(const Worlds::World& world, int x, int y, int z, std::uint16_t type)
{
    std::uint8_t bits = 0;
    for (std::size_t d = 0; d < kModelDirections.size(); ++d) {
        const int px = x + kModelDirections[d].dx;
        const int pz = z + kModelDirections[d].dz;
        if (WorldCells::InsideWorld(world, px, y, pz) && WorldCells::ValueAt(world, px, y, pz) != 0
            && ModelFamily(WorldCells::TypeAt(world, px, y, pz)) == ModelFamily(type)) {
            bits = static_cast<std::uint8_t>(bits | (1u << d));
        }
    }
    return bits;
}

std::uint16_t ModelIcon(const Worlds::World& world, int x, int y, int z, std::uint16_t type,
                        const std::vector<std::uint16_t>& icons)
{
    if (type != kMountedModel && type != kUnmountedModel) {
        return type;
    }
    const bool bare = y + 1 >= WorldCells::Size(world) || WorldCells::ValueAt(world, x, y + 1, z) == 0
        || std::find(kNoMountsUnderIcons.begin(), kNoMountsUnderIcons.end(), WorldCells::TypeAt(world, x, y + 1, z))
            != kNoMountsUnderIcons.end();
    const std::uint16_t candidate = bare ? kUnmountedModel : kMountedModel;
    return ListsModelIcon(icons, candidate) ? candidate : type;
}

// Steps along the line that have floor within four levels below (or reach
// the world's bottom), stopping at a wall or the world's edge.
int SupportedRun(const Worlds::World& world, int x, int y, int z, const ModelDirection& direction)
{
    int run = 0;
    for (int s = 1; s <= kModelLineSteps; ++s) {
        const int px = x + s * direction.dx;
        const int pz = z + s * direction.dz;
        if (px < 0 || pz < 0 || std::max({px, pz, y}) >= WorldCells::Size(world) || SolidGround(world, px, y, pz)) {
            break;
        }
        for (int k = 1; k <= kModelDropLevels; ++k) {
            if (y - k < 0 || SolidGround(world, px, y - k, pz)) {
                ++run;
                break;
            }
        }
    }
    return run;
}

std::uint8_t ModelFacing(const Worlds::World& world, int x, int y, int z, std::uint8_t neighbours)
{
    int best = 0;
    int facing = -1;
    for (std::size_t d = 0; d < kModelDirections.size(); ++d) {
        const int run = SupportedRun(world, x, y, z, kModelDirections[d]);
        if (run > best) {
            best = run;
            facing = static_cast<int>(d);
        }
    }
    if (facing >= 0) {
        return static_cast<std::uint8_t>(facing);
    }
    // With nowhere to look, a model in an x row turns across it.
    const bool xRow = (neighbours & 3) != 0 && (neighbours & 12) == 0;
    return xRow ? 2 : 0;
}

} // namespace

bool ListsModelIcon(const std::vector<std::uint16_t>& icons, std::uint16_t type)
{
    return std::find(icons.begin(), icons.end(), type) != icons.end();
}

std::optional<TerrainModelCell> ComputeTerrainModelCell(const Worlds::World& world, int x, int y, int z,
                                                        const std::vector<std::uint16_t>& icons, bool revealSecrets)
{
    if (!WorldCells::InsideWorld(world, x, y, z)) {
        return std::nullopt;
    }
    const std::uint16_t type = WorldCells::TypeAt(world, x, y, z);
    if (WorldCells::ValueAt(world, x, y, z) == 0 || (type == kSecretBlockType && !revealSecrets) || !ListsModelIcon(icons, type)) {
        return std::nullopt;
    }
    TerrainModelCell cell;
    cell.position = Microsoft::Xna::Framework::Vector3(WorldCells::CellPosition(x), static_cast<float>(y),
                                                       WorldCells::CellPosition(z));
    cell.neighbours = SameModelNeighbours(world, x, y, z, type);
    cell.icon = ModelIcon(world, x, y, z, type, icons);
    cell.facing = ModelFacing(world, x, y, z, cell.neighbours);
    return cell;
}

} // namespace OmbrixDravlin::Game
