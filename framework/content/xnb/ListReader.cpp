#include "framework/content/xnb/ListReader.h"

namespace VRA::Internal::Xnb {

std::string ListReaderName(const std::string& elementTypeName)
{
    return "Microsoft.Xna.Framework.Content.ListReader`1[[" + elementTypeName + "]]";
}

std::string ListTargetTypeName(const std::string& elementTypeName)
{
    return "System.Collections.Generic.List`1[[" + elementTypeName + "]]";
}

}  // namespace VRA::Internal::Xnb
