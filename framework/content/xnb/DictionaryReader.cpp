#include "framework/content/xnb/DictionaryReader.h"

namespace VRA::Internal::Xnb {

std::string DictionaryReaderName(const std::string& keyTypeName, const std::string& valueTypeName)
{
    return "Microsoft.Xna.Framework.Content.DictionaryReader`2[[" + keyTypeName + "],[" + valueTypeName + "]]";
}

std::string DictionaryTargetTypeName(const std::string& keyTypeName, const std::string& valueTypeName)
{
    return "System.Collections.Generic.Dictionary`2[[" + keyTypeName + "],[" + valueTypeName + "]]";
}

}  // namespace VRA::Internal::Xnb
