#pragma once

#include <cstdint>

namespace VRA {

enum class LogCategory : std::int32_t {
    APPLICATION = 0,
    ERROR = 1,
    SYSTEM = 2,
    AUDIO = 3,
    VIDEO = 4,
    RENDER = 5,
    INPUT = 6,
    TEST = 7,
    GPU = 8,
};

}  // namespace VRA
