#include "framework/app/DebugContextHotkeys.h"

#include <cstdint>

namespace VRA::Internal::Runtime {

namespace {

constexpr std::uint16_t keyF9 = 120;
constexpr std::uint16_t keyF10 = 121;

}  // namespace

bool DebugContextHotkeysEnabled()
{
    return false;
}

int ClassifyDebugContextHotkey(const VRA::Platform::KeyEvent& event, bool enabled)
{
    if (!enabled || !event.down || event.repeat) {
        return 0;
    }
    if (event.keyCode == keyF9) {
        return 1;
    }
    return event.keyCode == keyF10 ? 2 : 0;
}

}  // namespace VRA::Internal::Runtime
