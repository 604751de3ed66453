#include "framework/graphics/ContentLossFlag.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsResource.h"

namespace Microsoft::Xna::Framework::Graphics {

void ContentLossFlag::Notify(System::Object* sender, const System::EventHandler<System::EventArgs>& contentLost)
{
    lost_ = true;
    contentLost.Raise(sender, System::EventArgs::Empty);
}

bool ContentLossFlag::IsLost(const GraphicsResource& resource) const
{
    if (lost_) {
        return true;
    }
    const GraphicsDevice* device = resource.getGraphicsDeviceProperty();
    if (device == nullptr || device->getIsDisposedProperty() ||
        device->getGraphicsDeviceStatusProperty() != GraphicsDeviceStatus::Normal) {
        lost_ = true;
    }
    return lost_;
}

}  // namespace Microsoft::Xna::Framework::Graphics
