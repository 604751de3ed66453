#pragma once

#include <cstdint>

namespace VRA::Platform {

enum class UserFolder : std::int32_t {
    Music = 0,
    Pictures = 1,
};

}  // namespace VRA::Platform
