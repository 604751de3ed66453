#pragma once

namespace VRA::Internal::Runtime {

// Keeps frames drawing while a blocking dialog waits inside an Update.
class IModalFrames {
public:
    virtual ~IModalFrames() = default;

    // False once there is no running game to draw a frame for.
    virtual bool runModalFrame() = 0;
};

// The modal-frame service of the most recently constructed game; null when
// that game is gone.
IModalFrames* activeModalFrames();

}  // namespace VRA::Internal::Runtime
