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
bool IsSolidStaticType(std::uint16_t type)
{
    if (type == kSecretBlockType) {
        return false;
    }
    const auto& registry = BlockDefinitionRegistry::Instance();
    const BlockDefinition& frame = registry.Get(registry.Get(type).animationBase);
    return !frame.water && frame.frameCount == 0 && !HasSpecialShape(type);
}

bool HasOccluderShape(std::uint16_t type)
{
    const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(type);
    if (definition.shape == BlockShape::DirectionalCube) {
        return ClosureTable().Closed(definition.type);
    }
    return static_cast<int>(definition.shape) <= static_cast<int>(BlockShape::Cube);
}

bool HasClosedDirectionalFace(std::uint16_t type, int face)
{
    const BlockDefinition& definition = BlockDefinitionRegistry::Instance().Get(type);
    return definition.shape == BlockShape::DirectionalCube && ClosureTable().FaceClosed(definition.type, face);
}

// Every answer that depends on the type alone, for every type a block value
// can carry, so the meshers' inner loops make one lookup per cell.
class OccluderTypeTable {
public:
    OccluderTypeTable()
    {
        for (std::size_t type = 0; type < kTypes; ++type) {
            const auto t = static_cast<std::uint16_t>(type);
            if (!IsSolidStaticType(t)) {
                continue;
            }
            std::uint8_t bits = kSolidStatic;
            if (HasOccluderShape(t)) {
                bits |= kOccluderShape;
            }
            entries_[type] = bits;
            for (int face = 0; face < 6; ++face) {
                if (HasClosedDirectionalFace(t, face)) {
                    faceBits_[type] |= static_cast<std::uint8_t>(1u << face);
                }
            }
        }
    }

    bool SolidStatic(std::uint16_t type) const { return (entries_[type] & kSolidStatic) != 0; }
    bool OccluderShape(std::uint16_t type) const { return (entries_[type] & kOccluderShape) != 0; }
    bool ClosedFace(std::uint16_t type, int face) const { return (faceBits_[type] >> face & 1u) != 0; }

private:
    static constexpr std::size_t kTypes = 1u << 12; // a block value's upper 12 bits
    static constexpr std::uint8_t kSolidStatic = 1;
    static constexpr std::uint8_t kOccluderShape = 2;
    std::array<std::uint8_t, kTypes> entries_{};
    std::array<std::uint8_t, kTypes> faceBits_{};
};

const OccluderTypeTable& TypeTable()
{
    static const OccluderTypeTable table;
    return table;
}

std::uint16_t TypeOfBlock(std::uint16_t block)
{
    return static_cast<std::uint16_t>(block >> 4);
}

} // namespace

bool IsTerrainOccluder(std::uint16_t block, const TileCoverageTable& coverage)
{
    if (block == 0) {
        return false;
    }
    const std::uint16_t type = TypeOfBlock(block);
    return TypeTable().OccluderShape(type) && CoverageOf(coverage, type) == kCoverageOpaque;
}

bool IsTerrainOccluderFace(std::uint16_t block, const TileCoverageTable& coverage, int face)
{
    if (IsTerrainOccluder(block, coverage)) {
        return true;
    }
    if (block == 0 || face < 0 || face > 5) {
        return false;
    }
    const std::uint16_t type = TypeOfBlock(block);
    const OccluderTypeTable& table = TypeTable();
    return table.SolidStatic(type) && table.ClosedFace(type, face) && CoverageOf(coverage, type) == kCoverageOpaque;
}

} // namespace OmbrixDravlin::Game
