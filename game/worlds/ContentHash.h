#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace OmbrixDravlin::Worlds {

// The game's own start value for its 64-bit content fingerprints; every
// fingerprint that is compared with another starts from it.
inline constexpr std::uint64_t kContentHashStart = 0x4f6d6272'69784456ull;

// FNV-1a over 64 bits: each byte XORed in, then multiplied by the FNV prime.
class ContentHash {
public:
    static constexpr std::uint64_t kPrime = 1099511628211ull;

    void AddByte(std::uint8_t byte)
    {
        value_ ^= byte;
        value_ *= kPrime;
    }

    // The value's bytes as they lie in memory (little-endian on every target
    // the game runs on).
    template <typename T>
    void AddRaw(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) {
            AddByte(byte);
        }
    }

    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = kContentHashStart;
};

} // namespace OmbrixDravlin::Worlds
