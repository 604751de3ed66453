#include "framework/shader_translator/BigUnsigned.h"

namespace VRA::Shader {

BigUnsigned::BigUnsigned(uint64_t value)
{
    words_[0] = static_cast<uint32_t>(value);
    words_[1] = static_cast<uint32_t>(value >> 32);
}

void BigUnsigned::shiftLeft(unsigned bits)
{
    const unsigned wordShift = bits / 32;
    const unsigned bitShift = bits % 32;
    for (unsigned i = wordCount; i-- > 0;) {
        uint32_t word = 0;
        if (i >= wordShift) {
            word = words_[i - wordShift] << bitShift;
            if (bitShift != 0 && i > wordShift) {
                word |= words_[i - wordShift - 1] >> (32 - bitShift);
            }
        }
        words_[i] = word;
    }
}

void BigUnsigned::multiplySmall(uint32_t factor)
{
    uint64_t carry = 0;
    for (uint32_t& word : words_) {
        const uint64_t product = static_cast<uint64_t>(word) * factor + carry;
        word = static_cast<uint32_t>(product);
        carry = product >> 32;
    }
}

void BigUnsigned::multiplyPowerOfTen(unsigned exponent)
{
    for (; exponent >= 9; exponent -= 9) {
        multiplySmall(1000000000u);
    }
    for (; exponent > 0; --exponent) {
        multiplySmall(10);
    }
}

void BigUnsigned::subtract(const BigUnsigned& other)
{
    uint64_t borrow = 0;
    for (unsigned i = 0; i < wordCount; ++i) {
        const uint64_t difference = static_cast<uint64_t>(words_[i]) - other.words_[i] - borrow;
        words_[i] = static_cast<uint32_t>(difference);
        borrow = (difference >> 32) & 1;
    }
}

void BigUnsigned::add(const BigUnsigned& other)
{
    uint64_t carry = 0;
    for (unsigned i = 0; i < wordCount; ++i) {
        const uint64_t sum = static_cast<uint64_t>(words_[i]) + other.words_[i] + carry;
        words_[i] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
    }
}

int BigUnsigned::compare(const BigUnsigned& other) const
{
    for (unsigned i = wordCount; i-- > 0;) {
        if (words_[i] != other.words_[i]) {
            return words_[i] < other.words_[i] ? -1 : 1;
        }
    }
    return 0;
}

uint64_t BigUnsigned::divideSmallQuotient(const BigUnsigned& divisor)
{
    uint64_t quotient = 0;
    for (unsigned bit = 40; bit-- > 0;) {
        BigUnsigned shifted = divisor;
        shifted.shiftLeft(bit);
        if (compare(shifted) >= 0) {
            subtract(shifted);
            quotient |= uint64_t{1} << bit;
        }
    }
    return quotient;
}

}  // namespace VRA::Shader
