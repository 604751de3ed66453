#pragma once

#include <cstdint>

namespace VRA::Internal::Renderers {

// What a renderer tells its device about its context.
struct RendererDeviceEvent {
    enum class Kind : std::int32_t {
        ContextLost = 0,
        ResetPending = 1,
        ContextRestored = 2,
        ContentLost = 3,
    };

    Kind kind = Kind::ContextLost;
};

}  // namespace VRA::Internal::Renderers
