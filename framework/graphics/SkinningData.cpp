#include "framework/graphics/SkinningData.h"

namespace Microsoft::Xna::Framework::Graphics {

const std::string& SkinningData::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.SkinningData";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
