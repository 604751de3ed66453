#pragma once

namespace System {

// 96-bit decimal: mantissa / 10^scale, negated when negative. A zero keeps
// the sign it was given.
class Decimal {
public:
    // The magnitude is hi:mid:lo, each word taken as unsigned 32 bits.
    Decimal(int lo, int mid, int hi, bool negative, unsigned char scale);

    // flags holds the scale in bits 16 to 23 and the sign in bit 31.
    static void GetBits(const Decimal& d, int& lo, int& mid, int& hi, int& flags);

private:
    unsigned __int128 mantissa_;
    unsigned char scale_;
    bool negative_;
};

}  // namespace System
