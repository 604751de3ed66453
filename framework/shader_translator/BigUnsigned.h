#pragma once

// A fixed-width unsigned integer wide enough for exact float-to-decimal
// arithmetic: 32-bit floats scaled by powers of two and ten stay below 2^512.

#include <array>
#include <cstdint>

namespace VRA::Shader {

class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(uint64_t value);

    void shiftLeft(unsigned bits);
    void multiplySmall(uint32_t factor);
    void multiplyPowerOfTen(unsigned exponent);
    // Requires *this >= other.
    void subtract(const BigUnsigned& other);
    void add(const BigUnsigned& other);

    int compare(const BigUnsigned& other) const;
    // floor(*this / divisor) for a quotient below 2^40; *this keeps the remainder.
    uint64_t divideSmallQuotient(const BigUnsigned& divisor);

private:
    static constexpr unsigned wordCount = 16;
    std::array<uint32_t, wordCount> words_{};
};

}  // namespace VRA::Shader
