#include "game/terrain/TerrainOcclusion.h"

#include "game/terrain/DirectionalCubeTiles.h"
#include "game/terrain/TerrainBlockTraits.h"
#include "game/terrain/TerrainBlockTypes.h"
#include "game/worlds/BlockDefinitionRegistry.h"

#include <array>

namespace OmbrixDravlin::Game {

namespace {

// Per-type closure answers, filled completely on first use under the
// language's thread-safe static initialisation: meshers on several threads
// only ever read them.
class DirectionalCubeClosureTable {
public:
    DirectionalCubeClosureTable()
    {
        for (int type = 0; type < kTypes; ++type) {
            closed_[static_cast<std::size_t>(type)] = IsClosedDirectionalCube(type);
            for (int face = 0; face < 6; ++face) {
                faceClosed_[static_cast<std::size_t>(type * 6 + face)] = DirectionalCubeFaceClosed(type, face);
            }
        }
    }

    bool Closed(std::uint16_t type) const { return closed_[type]; }
    bool FaceClosed(std::uint16_t type, int face) const
    {
        return faceClosed_[static_cast<std::size_t>(type) * 6 + static_cast<std::size_t>(face)];
    }

private:
    static constexpr int kTypes = BlockDefinitionRegistry::kLastType + 1;
    std::array<bool, kTypes> closed_{};
    std::array<bool, kTypes * 6> faceClosed_{};
};

const DirectionalCubeClosureTable& ClosureTable()
{
    static const DirectionalCubeClosureTable table;
    return table;
}

// Water and animated blocks are meshed apart and special shapes are never
// full cells: none of them can hide a neighbour.
bool IsSolidStaticBlock(std::uint16_t block)
{
    if (block == 0) {
        return false;
    }
    const auto type = static_cast<std::uint16_t>(block >> 4);
    if (type == kSecretBlockType) {
        return false;
    }
    const auto& registry = BlockDefinitionRegistry::Instance();
    const BlockDefinition& frame = registry.Get(registry.Get(type).animationBase);
    return !frame.water && frame.frameCount == 0 && !HasSpecialShape(type);
}

} // namespace

bool IsTerrainOccluder(std::uint16_t block, const TileCoverageTable& coverage)
{
    if (!IsSolidStaticBlock(block)) {
        return false;
    }
    const auto type = static_cast<std::uint16_t>(block >> 4);
    const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(type);
    if (definition.shape == BlockShape::DirectionalCube) {
        if (!ClosureTable().Closed(definition.type)) {
            return false;
        }
    } else if (static_cast<int>(definition.shape) > static_cast<int>(BlockShape::Cube)) {
        return false;
    }
    return CoverageOf(coverage, type) == kCoverageOpaque;
}

bool IsTerrainOccluderFace(std::uint16_t block, const TileCoverageTable& coverage, int face)
{
    if (IsTerrainOccluder(block, coverage)) {
        return true;
    }
    if (face < 0 || face > 5 || !IsSolidStaticBlock(block)) {
        return false;
    }
    const auto type = static_cast<std::uint16_t>(block >> 4);
    const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(type);
    return definition.shape == BlockShape::DirectionalCube && CoverageOf(coverage, type) == kCoverageOpaque
        && ClosureTable().FaceClosed(definition.type, face);
}

} // namespace OmbrixDravlin::Game
