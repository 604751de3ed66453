#pragma once

#include "game/terrain/TileCoverage.h"
#include "game/worlds/World.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace OmbrixDravlin::Game {

// A copy of a box of the world's block values with each cell's occlusion
// answers, read once: the mesher and the occlusion bake ask every cell of a
// chunk and its neighbours several times. Cells outside the box are asked of
// the world; cells outside the world read as empty and hide nothing.
class TerrainBlockWindow {
public:
    // The box [begin, end) per axis, cut to the world and one cell around it.
    TerrainBlockWindow(const Worlds::World& world, const TileCoverageTable& coverage, const std::array<int, 3>& begin,
                       const std::array<int, 3>& end);

    const Worlds::World& World() const { return world_; }
    const TileCoverageTable& Coverage() const { return coverage_; }
    bool InsideWorld(int x, int y, int z) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(n_) && static_cast<unsigned>(y) < static_cast<unsigned>(n_)
            && static_cast<unsigned>(z) < static_cast<unsigned>(n_);
    }
    std::uint16_t ValueAt(int x, int y, int z) const
    {
        const std::size_t i = IndexOf(x, y, z);
        return i != SIZE_MAX ? values_[i] : ValueOutside(x, y, z);
    }
    // IsTerrainOccluder of the cell's block.
    bool Occludes(int x, int y, int z) const { return (OccluderBits(x, y, z) & kWholeCell) != 0; }
    // How many of the four cells `low`, one step up along axis A1, along A2
    // and along both are occluders; axes 0..2, A1 != A2.
    template <int A1, int A2>
    int OccludersAround(const std::array<int, 3>& low) const
    {
        static_assert(A1 != A2 && A1 >= 0 && A1 < 3 && A2 >= 0 && A2 < 3);
        const std::array<unsigned, 3> local{static_cast<unsigned>(low[0] - begin_[0]),
                                            static_cast<unsigned>(low[1] - begin_[1]),
                                            static_cast<unsigned>(low[2] - begin_[2])};
        // Unsigned, so that a cell before the box fails the test too.
        if (local[0] < size_[0] && local[1] < size_[1] && local[2] < size_[2] && local[A1] + 1 < size_[A1]
            && local[A2] + 1 < size_[A2]) {
            const std::size_t i = (static_cast<std::size_t>(local[1]) * size_[2] + local[2]) * size_[0] + local[0];
            const std::size_t s1 = strides_[A1];
            const std::size_t s2 = strides_[A2];
            return (occluders_[i] >> 6) + (occluders_[i + s1] >> 6) + (occluders_[i + s2] >> 6)
                + (occluders_[i + s1 + s2] >> 6);
        }
        return OccludersAroundAtEdge(low, A1, A2);
    }
    // Bit f set when the neighbour across face f (+Z, -Z, +X, -X, +Y, -Y)
    // hides its own face that looks back at the cell.
    int HiddenFaces(int x, int y, int z) const
    {
        const int lx = x - begin_[0];
        const int ly = y - begin_[1];
        const int lz = z - begin_[2];
        if (lx < 1 || ly < 1 || lz < 1 || lx + 1 >= static_cast<int>(size_[0]) || ly + 1 >= static_cast<int>(size_[1])
            || lz + 1 >= static_cast<int>(size_[2])) {
            return HiddenFacesAtEdge(x, y, z);
        }
        const std::uint8_t* at = occluders_.data() + IndexOf(x, y, z);
        const std::size_t sy = strides_[1];
        const std::size_t sz = strides_[2];
        return (at[sz] >> 1 & 1) | (at[-static_cast<std::ptrdiff_t>(sz)] & 1) << 1 | (at[1] >> 3 & 1) << 2
            | (at[-1] >> 2 & 1) << 3 | (at[sy] >> 5 & 1) << 4 | (at[-static_cast<std::ptrdiff_t>(sy)] >> 4 & 1) << 5;
    }
    // IsTerrainOccluderFace of the cell's block for face 0..5.
    bool HidesFace(int x, int y, int z, int face) const { return (OccluderBits(x, y, z) >> face & 1u) != 0; }

private:
    static constexpr std::uint8_t kWholeCell = 0x40; // the highest bit set

    static std::uint8_t OccluderBitsOf(std::uint16_t block, const TileCoverageTable& coverage);
    void CopyWorldChunk(int wx, int wy, int wz);
    std::uint8_t OccluderBits(int x, int y, int z) const
    {
        const std::size_t i = IndexOf(x, y, z);
        return i != SIZE_MAX ? occluders_[i] : OccluderBitsOutside(x, y, z);
    }
    std::uint16_t ValueOutside(int x, int y, int z) const;
    int HiddenFacesAtEdge(int x, int y, int z) const;
    int OccludersAroundAtEdge(const std::array<int, 3>& low, int a1, int a2) const;
    std::uint8_t OccluderBitsOutside(int x, int y, int z) const;
    // SIZE_MAX outside the box.
    std::size_t IndexOf(int x, int y, int z) const
    {
        const unsigned lx = static_cast<unsigned>(x - begin_[0]);
        const unsigned ly = static_cast<unsigned>(y - begin_[1]);
        const unsigned lz = static_cast<unsigned>(z - begin_[2]);
        if (lx >= size_[0] || ly >= size_[1] || lz >= size_[2]) {
            return SIZE_MAX;
        }
        return (static_cast<std::size_t>(ly) * size_[2] + lz) * size_[0] + lx;
    }

    const Worlds::World& world_;
    const TileCoverageTable& coverage_;
    int n_ = 0;
    std::array<int, 3> begin_{};
    std::array<unsigned, 3> size_{};
    std::array<std::size_t, 3> strides_{}; // index steps along x, y, z
    std::vector<std::uint16_t> values_;
    std::vector<std::uint8_t> occluders_;
};

} // namespace OmbrixDravlin::Game
