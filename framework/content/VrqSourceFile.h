#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Content {
class ContentManager;
}  // namespace Microsoft::Xna::Framework::Content

namespace VRA::Internal {

// The asset name of the file that a texture descriptor names in "sourceFile":
// relative, inside the content folder, and never another descriptor (nor a
// file that the resolver would reach through "<name>.vrq"). `contentDirectory`
// is the folder that loads resolve against; empty means the working folder.
std::string ResolveVrqSourceFileSafely(
    const std::string& descriptorPath, const std::string& contentDirectory, const std::string& sourceFile);

// As above, against the manager's title-rooted content folder, the one its
// loads use.
std::string ResolveVrqSourceFileSafely(const Microsoft::Xna::Framework::Content::ContentManager& manager,
    const std::string& descriptorPath, const std::string& sourceFile);

}  // namespace VRA::Internal
