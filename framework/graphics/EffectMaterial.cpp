#include "framework/graphics/EffectMaterial.h"

#include "framework/graphics/Texture.h"

namespace Microsoft::Xna::Framework::Graphics {

EffectMaterial::EffectMaterial(Effect& source) : Effect(static_cast<const Effect&>(source)) {}

EffectMaterial::~EffectMaterial() = default;

const std::string& EffectMaterial::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.EffectMaterial";
    return name;
}

void EffectMaterial::RetainParameterTextureEXT(std::shared_ptr<Texture> texture)
{
    if (texture) {
        retainedTextures_.push_back(std::move(texture));
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
