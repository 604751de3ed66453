#pragma once

#include <cstdint>

namespace VRA::Internal {

// The fixed per-frame slots that the sound and media components fill the first
// time they have work; FrameworkDispatcher::Update runs them in slot order.
class FrameworkUpdates {
public:
    enum class Slot : std::uint8_t {
        StreamingSounds = 0,
        Microphones = 1,
        Media = 2,
    };
    static constexpr int SlotCount = 3;
    using Function = void (*)();

    FrameworkUpdates() = delete;

    // Replaces what the slot held; a null function empties it.
    static void Install(Slot slot, Function function);
    static void RunInstalled();

    static bool UpdateCalledAtLeastOnce();
    static void MarkUpdateCalled();
    static void SetUpdateCalledAtLeastOnceForTests(bool called);
};

}  // namespace VRA::Internal
