#pragma once

namespace System {

// Base of every event-data record. `Empty` is constant-initialised, so other
// static initialisers may use it, and its destruction at exit does nothing.
class EventArgs {
public:
    constexpr EventArgs() = default;
    constexpr virtual ~EventArgs() = default;

    static const EventArgs Empty;
};

}  // namespace System
