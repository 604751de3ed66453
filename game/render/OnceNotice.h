#pragma once

#include <string_view>

namespace OmbrixDravlin::Game {

// A line on standard output, prefixed "OmbrixDravlinVRA: ", written the first
// time only, so that a fault repeated every frame is reported once.
class OnceNotice {
public:
    void Write(std::string_view text);
    bool Written() const { return written_; }
    // After the fault went away: its return is reported again.
    void Rearm() { written_ = false; }

private:
    bool written_ = false;
};

} // namespace OmbrixDravlin::Game
