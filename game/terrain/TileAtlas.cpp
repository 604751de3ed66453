#include "game/terrain/TileAtlas.h"

#include "game/worlds/BlockDefinitionRegistry.h"

#include <algorithm>

namespace OmbrixDravlin::Game {

using VraEngine::Graphics::UvRect;

UvRect TileAtlas::GetTileUv(int type) const
{
    if (type < 1 || type > 439) {
        return {};
    }
    const auto& registry = BlockDefinitionRegistry::Instance();
    const auto blockType = static_cast<std::uint16_t>(type);
    if (!registry.IsSupported(blockType) || !registry.Get(blockType).hasTile) {
        return {};
    }
    const int tile = registry.Get(blockType).icon;
    return tile < 0 ? UvRect{} : TileNumberUv(tile);
}

UvRect TileAtlas::TileNumberUv(int tile) const
{
    if (tile < 0) {
        return {};
    }
    const std::int64_t col = tile % Columns;
    const std::int64_t row = tile / Columns;
    if (sheetLayout == Padded) {
        // 64-bit: a large scale must not overflow the pixel arithmetic.
        const std::int64_t tilePixels = std::int64_t{TilePixels} * std::max(scale, 1);
        const std::int64_t cell = tilePixels + 32;
        const float width = static_cast<float>(Columns * cell);
        const float height = static_cast<float>(Rows * cell);
        const float left = static_cast<float>(col * cell + 16) / width;
        const float top = static_cast<float>(row * cell + 16) / height;
        return {left, top, left + static_cast<float>(tilePixels) / width,
            top + static_cast<float>(tilePixels) / height};
    }
    // Inset by half a texel so that filtering never reaches the grid lines.
    const float u = static_cast<float>(65 * col + 1) / 1301.0f;
    const float v = static_cast<float>(65 * row + 1) / 1431.0f;
    const float left = u + 0.5f / 1301.0f;
    const float top = v + 0.5f / 1431.0f;
    return {left, top, left + 63.0f / 1301.0f, top + 63.0f / 1431.0f};
}

} // namespace OmbrixDravlin::Game
