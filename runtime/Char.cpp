#include "runtime/Char.h"

namespace System {

std::string Char::ToString(char16_t unit)
{
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (unit < 0x80) {
        return std::string(1, byte(unit));
    }
    if (unit < 0x800) {
        return {byte(0xC0u | (unit >> 6)), byte(0x80u | (unit & 0x3Fu))};
    }
    return {byte(0xE0u | (unit >> 12)), byte(0x80u | ((unit >> 6) & 0x3Fu)), byte(0x80u | (unit & 0x3Fu))};
}

}  // namespace System
