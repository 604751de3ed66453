#pragma once

#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// How the game and the content manager reach the current graphics device.
class IGraphicsDeviceService {
public:
    virtual ~IGraphicsDeviceService() = default;

    // May be null.
    virtual GraphicsDevice* getGraphicsDeviceProperty() = 0;
    virtual System::EventHandler<System::EventArgs>& getDeviceCreatedEvent() = 0;
    virtual System::EventHandler<System::EventArgs>& getDeviceDisposingEvent() = 0;
    virtual System::EventHandler<System::EventArgs>& getDeviceResetEvent() = 0;
    virtual System::EventHandler<System::EventArgs>& getDeviceResettingEvent() = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
