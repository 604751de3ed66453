#include "framework/content/ContentManagerAccess.h"

#include "framework/content/ContentManager.h"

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

}  // namespace VRA::Internal
