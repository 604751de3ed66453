#include "framework/content/AssetDecoders.h"

#include "framework/content/ContentLoadException.h"
#include "framework/content/ReadableTypeName.h"

namespace Microsoft::Xna::Framework::Content::detail {

// The VRB loader registry is not part of this build yet: an asset found in
// that form is refused by name rather than passed over, so that a loose file
// never silently shadows it.
std::any DecodeVrbAsset(
    ContentManager&, std::vector<unsigned char>, const std::string& path, const std::string&, const std::type_info&)
{
    throw ContentLoadException("ContentManager: '" + path + "' is a .vrb container, which this build cannot decode.");
}

void ThrowDecodedTypeMismatch(const std::string& assetName, const std::type_info& decoded, const std::type_info& requested)
{
    throw ContentLoadException("ContentManager: asset '" + assetName + "' decoded as "
        + VRA::Internal::ReadableTypeName(decoded) + " but was requested as "
        + VRA::Internal::ReadableTypeName(requested) + ".");
}

}  // namespace Microsoft::Xna::Framework::Content::detail
