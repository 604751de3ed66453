#pragma once

namespace Microsoft::Xna::Framework {

// How the game's initialisation and its frames reach the device manager.
class IGraphicsDeviceManager {
public:
    virtual ~IGraphicsDeviceManager() = default;

    virtual bool BeginDraw() = 0;
    virtual void CreateDevice() = 0;
    virtual void EndDraw() = 0;
};

}  // namespace Microsoft::Xna::Framework
