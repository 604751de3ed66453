#include "framework/graphics/ModelAnimationsEXT.h"

namespace Microsoft::Xna::Framework::Graphics {

const std::string& ModelAnimationsEXT::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.ModelAnimationsEXT";
    return name;
}

}  // namespace Microsoft::Xna::Framework::Graphics
