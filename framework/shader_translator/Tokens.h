#pragma once

// Reading little-endian tokens from a byte buffer of any alignment.

#include <cstdint>
#include <cstring>

namespace VRA::Shader {

inline uint32_t read_token(const uint32_t* token)
{
    uint32_t value;
    std::memcpy(&value, token, sizeof(value));
    return value;
}

}  // namespace VRA::Shader
