#include "game/terrain/ReliefSignature.h"

#include "game/worlds/ContentHash.h"

namespace OmbrixDravlin::Game {

namespace {

void AddReliefCell(Worlds::ContentHash& hash, const ReliefCell& cell)
{
    hash.AddRaw(cell.position.X);
    hash.AddRaw(cell.position.Y);
    hash.AddRaw(cell.position.Z);
    hash.AddByte(static_cast<std::uint8_t>(cell.icon & 0xFF));
    hash.AddByte(static_cast<std::uint8_t>(cell.icon >> 8));
    hash.AddByte(cell.reliefFaces);
    for (std::uint8_t air : cell.airSides) {
        hash.AddByte(air);
    }
    hash.AddByte(static_cast<std::uint8_t>((cell.flatBottom ? 1 : 0) | (cell.midPlane ? 2 : 0) | (cell.baked ? 4 : 0)));
    hash.AddByte(cell.boxFaces);
    for (const VraEngine::Graphics::UvRect& uv : cell.boxUv) {
        for (float value : {uv.left, uv.top, uv.right, uv.bottom}) {
            hash.AddRaw(value);
        }
    }
}

} // namespace

std::uint64_t ReliefSignature(const std::vector<ReliefCell>& cells)
{
    Worlds::ContentHash hash;
    for (const ReliefCell& cell : cells) {
        AddReliefCell(hash, cell);
    }
    return hash.Value();
}

} // namespace OmbrixDravlin::Game
