#include "framework/platform/IPlatformKeyboard.h"

namespace VRA::Platform {

std::uint16_t IPlatformKeyboard::GetKeyFromScancode(Scancode) const
{
    return 0;
}

std::string IPlatformKeyboard::GetScancodeName(Scancode) const
{
    return {};
}

Scancode IPlatformKeyboard::GetScancodeFromName(const std::string&) const
{
    return Scancode::Unknown;
}

std::string IPlatformKeyboard::GetKeyName(Scancode) const
{
    return {};
}

std::uint16_t IPlatformKeyboard::GetKeyFromName(const std::string&) const
{
    return 0;
}

}  // namespace VRA::Platform
