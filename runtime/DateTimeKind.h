#pragma once

#include <cstdint>

namespace System {

// What a DateTime reading is: a UTC reading, a local reading or neither.
enum class DateTimeKind : std::int32_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

}  // namespace System
