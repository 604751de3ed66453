#pragma once

#include <cstdint>

namespace VRA {

// A smaller value is more severe. EXPERIMENT lies far above the ordinary
// levels so that no ordinary minimum lets it through.
enum class LogLevel : std::int32_t {
    FATAL = 0,
    ERROR = 1,
    WARN = 2,
    INFO = 3,
    DEBUG = 4,
    TRACE = 5,
    EXPERIMENT = 100,
};

}  // namespace VRA
