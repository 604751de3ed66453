#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Input::Touch {

class TouchPanelCapabilities {
public:
    TouchPanelCapabilities() = default;
    TouchPanelCapabilities(bool isConnected, std::int32_t maximumTouchCount)
        : isConnected_(isConnected), maximumTouchCount_(maximumTouchCount)
    {
    }

    bool getIsConnectedProperty() const { return isConnected_; }
    std::int32_t getMaximumTouchCountProperty() const { return maximumTouchCount_; }

private:
    bool isConnected_ = false;
    std::int32_t maximumTouchCount_ = 0;
};

}  // namespace Microsoft::Xna::Framework::Input::Touch
