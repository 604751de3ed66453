#include "game/terrain/TerrainRelief.h"

#include "runtime/LittleEndian.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <optional>

namespace OmbrixDravlin::Game {

namespace {

constexpr std::size_t kReliefVertexBytes = 32;
constexpr std::size_t kReliefTriangleBytes = 12 + 1;

std::uint32_t ReadLittleU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(System::detail::readLittleEndian(p, 4));
}

float ReadLittleFloat(const std::uint8_t* p)
{
    return std::bit_cast<float>(ReadLittleU32(p));
}

struct ReliefHeader {
    std::uint32_t vertexCount;
    std::uint32_t triangleCount;

    std::uint64_t FileBytes() const
    {
        return kReliefHeaderBytes + kReliefVertexBytes * std::uint64_t{vertexCount}
            + kReliefTriangleBytes * std::uint64_t{triangleCount};
    }
};

std::optional<ReliefHeader> ParseReliefHeader(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kReliefHeaderBytes || std::memcmp(bytes.data(), "OTR1", 4) != 0) {
        return std::nullopt;
    }
    const ReliefHeader header{ReadLittleU32(bytes.data() + 4), ReadLittleU32(bytes.data() + 8)};
    const auto countValid = [](std::uint32_t count) { return count >= 1 && count <= kMaxReliefCount; };
    if (!countValid(header.vertexCount) || !countValid(header.triangleCount)) {
        return std::nullopt;
    }
    return header;
}

} // namespace

bool DecodeTerrainRelief(std::span<const std::uint8_t> bytes, TerrainRelief& relief)
{
    const std::optional<ReliefHeader> header = ParseReliefHeader(bytes);
    if (!header || bytes.size() < header->FileBytes()) {
        return false;
    }
    const std::uint8_t* p = bytes.data() + kReliefHeaderBytes;
    relief.vertices.assign(header->vertexCount, ReliefVertex{});
    for (ReliefVertex& v : relief.vertices) {
        std::array<float, 8> f{};
        for (float& value : f) {
            value = ReadLittleFloat(p);
            p += 4;
        }
        v = ReliefVertex{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    }
    relief.triangles.assign(header->triangleCount, {});
    for (auto& triangle : relief.triangles) {
        for (std::uint32_t& index : triangle) {
            index = ReadLittleU32(p);
            p += 4;
        }
    }
    relief.triangleEdges.assign(p, p + header->triangleCount);
    float lowest = 0.0f;
    for (const ReliefVertex& v : relief.vertices) {
        lowest = std::min(lowest, v.z);
    }
    relief.depth = -lowest;
    return std::all_of(relief.triangles.begin(), relief.triangles.end(), [&](const auto& triangle) {
        return std::all_of(triangle.begin(), triangle.end(),
            [&](std::uint32_t index) { return index < header->vertexCount; });
    });
}

bool ReadTerrainRelief(const std::string& path, TerrainRelief& relief)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return false;
    }
    const std::streamoff fileBytes = file.tellg();
    std::array<std::uint8_t, kReliefHeaderBytes> head{};
    file.seekg(0);
    if (fileBytes < static_cast<std::streamoff>(kReliefHeaderBytes)
        || !file.read(reinterpret_cast<char*>(head.data()), head.size())) {
        return false;
    }
    const std::optional<ReliefHeader> header = ParseReliefHeader(head);
    if (!header || static_cast<std::uint64_t>(fileBytes) < header->FileBytes()) {
        return false;
    }
    std::vector<std::uint8_t> image(static_cast<std::size_t>(header->FileBytes()));
    std::copy(head.begin(), head.end(), image.begin());
    if (!file.read(reinterpret_cast<char*>(image.data() + kReliefHeaderBytes),
            static_cast<std::streamsize>(image.size() - kReliefHeaderBytes))) {
        return false;
    }
    return DecodeTerrainRelief(image, relief);
}

} // namespace OmbrixDravlin::Game
