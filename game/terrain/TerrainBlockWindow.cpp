#include "game/terrain/TerrainBlockWindow.h"

#include "game/terrain/TerrainFaces.h"
#include "game/terrain/TerrainOcclusion.h"
#include "game/worlds/BitPacking.h"
#include "game/worlds/WorldCells.h"

#include <algorithm>
#include <array>
#include <span>

namespace OmbrixDravlin::Game {

namespace {

constexpr int kWorldChunkEdge = Worlds::VoxelConfig::ChunkEdge;

} // namespace

TerrainBlockWindow::TerrainBlockWindow(const Worlds::World& world, const TileCoverageTable& coverage,
                                       const std::array<int, 3>& begin, const std::array<int, 3>& end)
    : world_(world), coverage_(coverage), n_(WorldCells::Size(world))
{
    // One layer of cells outside the world is held too, empty: the faces on
    // the world's border then read their neighbours like any other face.
    const int low = n_ > 0 ? -1 : 0;
    const int high = n_ > 0 ? n_ + 1 : 0;
    std::size_t volume = 1;
    std::array<int, 3> worldEnd{};
    for (std::size_t a = 0; a < 3; ++a) {
        begin_[a] = std::clamp(begin[a], low, high);
        size_[a] = static_cast<unsigned>(std::max(std::min(end[a], high) - begin_[a], 0));
        worldEnd[a] = std::min(begin_[a] + static_cast<int>(size_[a]), n_);
        volume *= size_[a];
    }
    strides_ = {1, static_cast<std::size_t>(size_[2]) * size_[0], size_[0]};
    values_.assign(volume, 0);
    occluders_.assign(volume, 0);
    if (volume == 0) {
        return;
    }
    // World chunk by world chunk, each palette entry's answers worked out once.
    const auto firstChunk = [&](std::size_t a) { return std::max(begin_[a], 0) / kWorldChunkEdge; };
    for (int wy = firstChunk(1); wy * kWorldChunkEdge < worldEnd[1]; ++wy) {
        for (int wz = firstChunk(2); wz * kWorldChunkEdge < worldEnd[2]; ++wz) {
            for (int wx = firstChunk(0); wx * kWorldChunkEdge < worldEnd[0]; ++wx) {
                CopyWorldChunk(wx, wy, wz);
            }
        }
    }
}

std::uint8_t TerrainBlockWindow::OccluderBitsOf(std::uint16_t block, const TileCoverageTable& coverage)
{
    if (IsTerrainOccluder(block, coverage)) {
        return kWholeCell | 0x3F;
    }
    std::uint8_t bits = 0;
    for (int face = 0; face < 6; ++face) {
        if (IsTerrainOccluderFace(block, coverage, face)) {
            bits = static_cast<std::uint8_t>(bits | 1u << face);
        }
    }
    return bits;
}

void TerrainBlockWindow::CopyWorldChunk(int wx, int wy, int wz)
{
    const Worlds::Chunk& chunk
        = world_.chunk(static_cast<std::uint8_t>(wx), static_cast<std::uint8_t>(wy), static_cast<std::uint8_t>(wz));
    const std::array<int, 3> origin{wx * kWorldChunkEdge, wy * kWorldChunkEdge, wz * kWorldChunkEdge};
    std::array<int, 3> from{};
    std::array<int, 3> to{};
    for (std::size_t a = 0; a < 3; ++a) {
        from[a] = std::max(origin[a], begin_[a]);
        to[a] = std::min(origin[a] + kWorldChunkEdge, begin_[a] + static_cast<int>(size_[a]));
    }
    if (chunk.isUniform()) {
        const std::uint16_t value = chunk.palette().front().value();
        const std::uint8_t bits = OccluderBitsOf(value, coverage_);
        for (int y = from[1]; y < to[1]; ++y) {
            for (int z = from[2]; z < to[2]; ++z) {
                const auto row = static_cast<std::ptrdiff_t>(IndexOf(from[0], y, z));
                std::fill_n(values_.begin() + row, to[0] - from[0], value);
                std::fill_n(occluders_.begin() + row, to[0] - from[0], bits);
            }
        }
        return;
    }
    // Only the cells the box needs are read out of the packed indices: a
    // window of a few rows would otherwise unpack whole chunks for a slice.
    const std::vector<Worlds::Block>& palette = chunk.palette();
    std::array<std::uint16_t, 256> values{};
    std::array<std::uint8_t, 256> bitsOf{};
    const std::size_t entries = std::min(palette.size(), values.size());
    for (std::size_t i = 0; i < entries; ++i) {
        values[i] = palette[i].value();
        bitsOf[i] = OccluderBitsOf(values[i], coverage_);
    }
    const std::span<const std::uint64_t> words(chunk.packedIndices());
    const std::uint8_t bits = chunk.bitsPerBlock();
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    for (int y = from[1]; y < to[1]; ++y) {
        for (int z = from[2]; z < to[2]; ++z) {
            std::size_t at = IndexOf(from[0], y, z);
            // A row's indices follow one another in the bit stream: read them
            // straight from the words when they all lie inside them.
            const auto first = static_cast<std::size_t>(Worlds::Chunk::linearIndex(
                static_cast<std::uint8_t>(from[0] - origin[0]), static_cast<std::uint8_t>(y - origin[1]),
                static_cast<std::uint8_t>(z - origin[2])));
            const std::size_t count = static_cast<std::size_t>(to[0] - from[0]);
            const bool direct = bits >= 1 && bits <= 16 && (first + count) * bits + 64 <= words.size() * 64;
            for (int x = from[0]; x < to[0]; ++x) {
                const auto lx = static_cast<std::uint8_t>(x - origin[0]);
                const auto ly = static_cast<std::uint8_t>(y - origin[1]);
                const auto lz = static_cast<std::uint8_t>(z - origin[2]);
                std::uint16_t index = 0;
                if (direct) {
                    const std::size_t bit = (first + static_cast<std::size_t>(x - from[0])) * bits;
                    const unsigned shift = static_cast<unsigned>(bit % 64);
                    // The next word is inside too (the margin of 64 bits above), so it may always be read.
                    const std::uint64_t high = shift == 0 ? 0 : words[bit / 64 + 1] << (64 - shift);
                    index = static_cast<std::uint16_t>(((words[bit / 64] >> shift) | high) & mask);
                } else {
                    index = Worlds::getPackedIndex(words, Worlds::Chunk::linearIndex(lx, ly, lz), bits);
                }
                if (index >= entries) {
                    // The chunk's own read reports an index past its palette.
                    const std::uint16_t value = chunk.getBlock(lx, ly, lz).value();
                    values_[at] = value;
                    occluders_[at++] = OccluderBitsOf(value, coverage_);
                    continue;
                }
                values_[at] = values[index];
                occluders_[at++] = bitsOf[index];
            }
        }
    }
}

int TerrainBlockWindow::HiddenFacesAtEdge(int x, int y, int z) const
{
    constexpr std::array<std::array<int, 3>, 6> kAcross{{
        {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0},
    }};
    int mask = 0;
    for (int face = 0; face < 6; ++face) {
        const auto& [dx, dy, dz] = kAcross[static_cast<std::size_t>(face)];
        if (HidesFace(x + dx, y + dy, z + dz, OppositeFace(face))) {
            mask |= 1 << face;
        }
    }
    return mask;
}

int TerrainBlockWindow::OccludersAroundAtEdge(const std::array<int, 3>& low, int a1, int a2) const
{
    int count = 0;
    for (int da = 0; da < 2; ++da) {
        for (int db = 0; db < 2; ++db) {
            std::array<int, 3> cell = low;
            cell[static_cast<std::size_t>(a1)] += da;
            cell[static_cast<std::size_t>(a2)] += db;
            count += Occludes(cell[0], cell[1], cell[2]) ? 1 : 0;
        }
    }
    return count;
}

std::uint16_t TerrainBlockWindow::ValueOutside(int x, int y, int z) const
{
    return InsideWorld(x, y, z) ? WorldCells::ValueAt(world_, x, y, z) : std::uint16_t{0};
}

std::uint8_t TerrainBlockWindow::OccluderBitsOutside(int x, int y, int z) const
{
    return InsideWorld(x, y, z) ? OccluderBitsOf(WorldCells::ValueAt(world_, x, y, z), coverage_) : std::uint8_t{0};
}

} // namespace OmbrixDravlin::Game
