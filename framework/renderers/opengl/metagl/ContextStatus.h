#pragma once

#include <cstdint>

namespace metagl {

enum class ContextStatus : std::uint8_t {
    None = 0,      // no context was ever loaded on this thread
    Current = 1,   // loaded and usable
    Lost = 2,      // gone; every GL name the thread held is void
    Restored = 3,  // while the restore notification runs
};

}  // namespace metagl
