#pragma once

#include <cstdint>

namespace VraEngine::Graphics {

// Counters that draws add to; the caller owns and resets them.
struct RenderStatistics {
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
    std::int64_t vertices = 0;
};

}  // namespace VraEngine::Graphics
