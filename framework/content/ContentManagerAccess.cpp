#include "framework/content/ContentManagerAccess.h"

#include "framework/content/ContentManager.h"
#include "framework/content/ContentReader.h"

namespace VRA::Internal {

std::string ContentManagerAccess::BuildAssetPath(
    const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& name)
{
    return manager.BuildAssetPath(name);
}

std::string ContentManagerAccess::ResolveExistingAssetPath(
    const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& path)
{
    return manager.ResolveExistingAssetPath(path);
}

std::string ContentManagerAccess::NormalizeKey(
    const Microsoft::Xna::Framework::Content::ContentManager& manager, const std::string& name)
{
    return manager.NormalizeKey(name);
}

Microsoft::Xna::Framework::Graphics::GraphicsDevice* ContentManagerAccess::GraphicsDeviceFromContentReader(
    const Microsoft::Xna::Framework::Content::ContentReader& reader)
{
    const Microsoft::Xna::Framework::Content::ContentManager* manager = reader.getContentManagerProperty();
    if (manager != nullptr) {
        if (Microsoft::Xna::Framework::Graphics::GraphicsDevice* device = manager->FindGraphicsDevice()) {
            return device;
        }
    }
    throw Microsoft::Xna::Framework::Content::ContentLoadException(
        "Error loading \"" + reader.getAssetNameProperty() + "\". GraphicsDevice component not found.");
}

}  // namespace VRA::Internal
