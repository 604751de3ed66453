#pragma once

#include "framework/app/GraphicsDeviceInformation.h"
#include "runtime/EventArgs.h"

namespace Microsoft::Xna::Framework {

// Lets handlers edit the very description the manager then applies.
class PreparingDeviceSettingsEventArgs : public System::EventArgs {
public:
    explicit PreparingDeviceSettingsEventArgs(GraphicsDeviceInformation& information) : information_(information) {}

    GraphicsDeviceInformation& getGraphicsDeviceInformationProperty() { return information_; }
    GraphicsDeviceInformation& getGraphicsDeviceInformationProperty() const { return information_; }
    // Handlers receive the arguments as const and edit through this.
    GraphicsDeviceInformation& getGraphicsDeviceInformationEXT() const { return information_; }

private:
    GraphicsDeviceInformation& information_;
};

}  // namespace Microsoft::Xna::Framework
