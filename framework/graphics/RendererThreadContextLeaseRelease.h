#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers {

// How a context lease ends: resource work keeps the thread's previous binding,
// a game frame may leave the thread without a current context.
enum class RendererThreadContextLeaseRelease : std::int32_t {
    Resource = 0,
    Frame = 1,
};

}  // namespace VRA::Internal::Renderers
