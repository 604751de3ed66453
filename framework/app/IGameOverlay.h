#pragma once

namespace VRA::Internal::Runtime {

// An overlay drawn over the game after each drawn frame; registered as a
// service by whoever owns it, never owned by the game.
class IGameOverlay {
public:
    virtual ~IGameOverlay() = default;

    virtual void draw() = 0;
    // While true the game reads as inactive and the keyboard drives no
    // emulated devices.
    virtual bool isModalVisible() const { return false; }
};

}  // namespace VRA::Internal::Runtime
