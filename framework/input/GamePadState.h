#pragma once

#include "framework/input/Buttons.h"
#include "framework/input/GamePadButtons.h"
#include "framework/input/GamePadDPad.h"
#include "framework/input/GamePadThumbSticks.h"
#include "framework/input/GamePadTriggers.h"
#include "framework/math/Vector2.h"

#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Microsoft::Xna::Framework::Input {

class GamePadState {
public:
    // Not connected, nothing pressed.
    GamePadState() = default;
    // Connected; the stick and trigger buttons follow the values given here.
    GamePadState(const GamePadThumbSticks& thumbSticks, const GamePadTriggers& triggers,
        const GamePadButtons& buttons, const GamePadDPad& dPad);
    GamePadState(const Vector2& leftThumbStick, const Vector2& rightThumbStick, float leftTrigger,
        float rightTrigger, std::initializer_list<Buttons> buttons);

    bool getIsConnectedProperty() const { return isConnected_; }
    std::int32_t getPacketNumberProperty() const { return packetNumber_; }
    void setPacketNumberProperty(std::int32_t packetNumber) { packetNumber_ = packetNumber; }
    const GamePadButtons& getButtonsProperty() const { return buttons_; }
    const GamePadDPad& getDPadProperty() const { return dPad_; }
    const GamePadThumbSticks& getThumbSticksProperty() const { return thumbSticks_; }
    const GamePadTriggers& getTriggersProperty() const { return triggers_; }

    // True when every bit of `button` is held (so None is always down).
    bool IsButtonDown(Buttons button) const;
    bool IsButtonUp(Buttons button) const { return !IsButtonDown(button); }

    static Buttons StickToButtons(
        const Vector2& stick, Buttons left, Buttons right, Buttons up, Buttons down, float threshold);

    bool Equals(const GamePadState& other) const;
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;

private:
    // Reports dead-zone values while the virtual buttons follow the raw ones.
    friend class GamePad;

    bool isConnected_ = false;
    std::int32_t packetNumber_ = 0;
    GamePadButtons buttons_;
    GamePadDPad dPad_;
    GamePadThumbSticks thumbSticks_;
    GamePadTriggers triggers_;
    Buttons virtualButtons_ = Buttons::None;
};

inline bool operator==(const GamePadState& a, const GamePadState& b) { return a.Equals(b); }
inline bool operator!=(const GamePadState& a, const GamePadState& b) { return !a.Equals(b); }

}  // namespace Microsoft::Xna::Framework::Input
