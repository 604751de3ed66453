#include "framework/content/xnb/NullableReader.h"

namespace VRA::Internal::Xnb {

std::string NullableReaderName(const std::string& valueTypeName)
{
    return "Microsoft.Xna.Framework.Content.NullableReader`1[[" + valueTypeName + "]]";
}

std::string NullableTargetTypeName(const std::string& valueTypeName)
{
    return "System.Nullable`1[[" + valueTypeName + "]]";
}

}  // namespace VRA::Internal::Xnb
