#include "framework/graphics/MorphTargetDataEXT.h"

namespace Microsoft::Xna::Framework::Graphics {

const std::string& MorphTargetDataEXT::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.MorphTargetDataEXT";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
