#include "framework/content/AssetDecoders.h"

#include "framework/content/ContentLoadException.h"
#include "framework/content/ReadableTypeName.h"

namespace Microsoft::Xna::Framework::Content::detail {

// The XNB container decoder and the VRB loader registry are not part of this
// build yet: an asset found in either form is refused by name rather than
// passed over, so that a loose file never silently shadows it.
std::any DecodeXnbAsset(ContentManager&, std::vector<unsigned char>, const std::string& assetName, StreamReadState&,
    const std::type_info&, const std::function<void(std::shared_ptr<System::IDisposable>)>&)
{
    throw ContentLoadException("ContentManager: '" + assetName + "' is a compiled .xnb asset, which this build cannot decode.");
}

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
