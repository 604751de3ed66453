#pragma once

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace Microsoft::Xna::Framework::Content {

// Loads content for one graphics device. So far it only knows its device;
// loading arrives with the content readers.
class ContentManager {
public:
    ContentManager() = default;

    Graphics::GraphicsDevice* getGraphicsDevice() const;
    void setGraphicsDevice(Graphics::GraphicsDevice& device);
    // Disposes the loaded content.
    void Unload();

private:
    Graphics::GraphicsDevice* graphicsDevice_ = nullptr;
};

}  // namespace Microsoft::Xna::Framework::Content
