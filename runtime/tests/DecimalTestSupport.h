#pragma once

#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

namespace DecimalTestSupport {

// ToString with the sign bit made visible: a negative zero reads "-0.00".
inline std::string signedText(const System::Decimal& d)
{
    int lo = 0;
    int mid = 0;
    int hi = 0;
    int flags = 0;
    System::Decimal::GetBits(d, lo, mid, hi, flags);
    const std::string text = d.ToString();
    const bool signBit = (static_cast<unsigned>(flags) & 0x80000000u) != 0;
    return signBit && text.front() != '-' ? "-" + text : text;
}

// The four words of GetBits, unsigned so that the flags word prints in hex.
inline std::array<std::uint32_t, 4> bitsOf(const System::Decimal& d)
{
    int lo = 0;
    int mid = 0;
    int hi = 0;
    int flags = 0;
    System::Decimal::GetBits(d, lo, mid, hi, flags);
    return {static_cast<std::uint32_t>(lo), static_cast<std::uint32_t>(mid), static_cast<std::uint32_t>(hi),
        static_cast<std::uint32_t>(flags)};
}

inline System::Decimal dec(const std::string& text)
{
    return System::Decimal::Parse(text);
}

constexpr const char* kMax = "79228162514264337593543950335";
constexpr const char* kOverflow = "Decimal overflow.";

}  // namespace DecimalTestSupport

namespace System {

inline void PrintTo(const Decimal& d, std::ostream* os)
{
    *os << DecimalTestSupport::signedText(d);
}

}  // namespace System
