#include "framework/graphics/PbrEffect.h"

namespace Microsoft::Xna::Framework::Graphics {

PbrEffect::PbrEffect(GraphicsDevice& device) : PbrEffectBase(device, false) {}

PbrEffect::PbrEffect(const PbrEffect& source) : PbrEffectBase(source, false) {}

PbrEffect::~PbrEffect() = default;

const std::string& PbrEffect::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.PbrEffect";
    return name;
}

std::unique_ptr<Effect> PbrEffect::Clone() const
{
    ThrowIfDisposedForCloneInternal();
    return std::make_unique<PbrEffect>(*this);
}

}  // namespace Microsoft::Xna::Framework::Graphics
