#include "framework/content/xnb/ArrayReader.h"

namespace VRA::Internal::Xnb {

std::string ArrayReaderName(const std::string& elementTypeName)
{
    return "Microsoft.Xna.Framework.Content.ArrayReader`1[[" + elementTypeName + "]]";
}

}  // namespace VRA::Internal::Xnb
