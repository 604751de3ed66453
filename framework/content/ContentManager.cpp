#include "framework/content/ContentManager.h"

namespace Microsoft::Xna::Framework::Content {

Graphics::GraphicsDevice* ContentManager::getGraphicsDevice() const
{
    return graphicsDevice_;
}

void ContentManager::setGraphicsDevice(Graphics::GraphicsDevice& device)
{
    graphicsDevice_ = &device;
}

// Nothing can be loaded before the content readers exist, so nothing is held.
void ContentManager::Unload()
{
}

}  // namespace Microsoft::Xna::Framework::Content
