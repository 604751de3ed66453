#pragma once

#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/PresentationParameters.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework {

namespace Graphics {
class GraphicsAdapter;
}  // namespace Graphics

// The device the graphics device manager asks for: adapter, profile and
// presentation parameters.
class GraphicsDeviceInformation : public System::Object {
public:
    GraphicsDeviceInformation() = default;

    Graphics::GraphicsAdapter* getAdapterProperty() const { return adapter_; }
    void setAdapterProperty(Graphics::GraphicsAdapter* adapter) { adapter_ = adapter; }
    Graphics::GraphicsProfile getGraphicsProfileProperty() const { return graphicsProfile_; }
    void setGraphicsProfileProperty(Graphics::GraphicsProfile profile) { graphicsProfile_ = profile; }
    Graphics::PresentationParameters& getPresentationParametersProperty() { return presentationParameters_; }
    const Graphics::PresentationParameters& getPresentationParametersProperty() const { return presentationParameters_; }
    void setPresentationParametersProperty(const Graphics::PresentationParameters& value)
    {
        presentationParameters_ = value;
    }

    GraphicsDeviceInformation Clone() const;

    // Same adapter object, profile and the presentation settings a device uses.
    bool Equals(const System::Object* other) const override;
    std::int32_t GetHashCode() const override;
    const std::string& GetTypeName() const override;

private:
    Graphics::GraphicsAdapter* adapter_ = nullptr;
    Graphics::GraphicsProfile graphicsProfile_ = Graphics::GraphicsProfile::Reach;
    Graphics::PresentationParameters presentationParameters_;
};

}  // namespace Microsoft::Xna::Framework
