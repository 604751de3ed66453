#pragma once

#include <string>

namespace Microsoft::Xna::Framework::Content::detail {

// The asset name that an external reference stored in a compiled asset means:
// relative to the referring asset's folder, folded lexically, and never
// rooted or above the content folder (ContentLoadException otherwise).
std::string ResolveExternalReferencePath(const std::string& referringName, const std::string& reference);

}  // namespace Microsoft::Xna::Framework::Content::detail
