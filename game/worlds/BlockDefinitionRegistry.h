#pragma once

#include "game/worlds/BlockDefinition.h"

#include <array>
#include <cstdint>

namespace OmbrixDravlin {

// The process-wide, read-only table of block types 0 to 440. Any type above
// 440 reads the default entry, which equals air.
class BlockDefinitionRegistry {
public:
    static constexpr std::uint16_t kLastType = 440;

    // Built on the first call; safe to call from several threads at once.
    static const BlockDefinitionRegistry& Instance();

    BlockDefinitionRegistry(const BlockDefinitionRegistry&) = delete;
    BlockDefinitionRegistry& operator=(const BlockDefinitionRegistry&) = delete;

    const BlockDefinition& Get(std::uint16_t type) const;
    bool IsSupported(std::uint16_t type) const;

    // The icon to draw at frame counter `frame`; -1 draws nothing.
    int ResolveAnimationIcon(std::uint16_t type, int frame) const;
    // The same for the block in cell (x, y, z): some types animate out of
    // step from cell to cell. Type 373 uses a short four-icon cycle unless
    // `useFrameList` is set.
    int ResolveAnimationIconAt(std::uint16_t type, int frame, int x, int y, int z,
                               bool useFrameList) const;

private:
    BlockDefinitionRegistry();

    // Types 0 to 440, then the default entry.
    std::array<BlockDefinition, kLastType + 2> entries_;
};

} // namespace OmbrixDravlin
