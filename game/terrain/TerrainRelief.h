#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace OmbrixDravlin::Game {

// A relief vertex in its face's own frame: x right, y up, z out of the face,
// origin at the face centre, in block units; u, v across the block's tile.
struct ReliefVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    float nz = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

// Bits of a relief triangle's edge byte: the edges of the face it reaches across.
inline constexpr std::uint8_t kReliefEdgePositiveX = 1;
inline constexpr std::uint8_t kReliefEdgeNegativeX = 2;
inline constexpr std::uint8_t kReliefEdgePositiveY = 4;
inline constexpr std::uint8_t kReliefEdgeNegativeY = 8;

// One loaded relief file ("OTR1").
struct TerrainRelief {
    std::vector<ReliefVertex> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<std::uint8_t> triangleEdges;
    float depth = 0.0f; // how far the relief reaches below the face plane, never negative
};

inline constexpr std::uint32_t kMaxReliefCount = 0x400000;
inline constexpr std::size_t kReliefHeaderBytes = 12;

// Reads a whole relief image; false for a short or malformed one. Bytes
// after the last table are ignored.
bool DecodeTerrainRelief(std::span<const std::uint8_t> bytes, TerrainRelief& relief);

// The file is measured against its header before anything is sized from it.
bool ReadTerrainRelief(const std::string& path, TerrainRelief& relief);

} // namespace OmbrixDravlin::Game
