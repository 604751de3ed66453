#include "framework/graphics/EffectPassCollection.h"

namespace Microsoft::Xna::Framework::Graphics {

EffectPass* EffectPassCollection::operator[](int index)
{
    return const_cast<EffectPass*>(static_cast<const EffectPassCollection&>(*this)[index]);
}

const EffectPass* EffectPassCollection::operator[](int index) const
{
    if (index < 0 || index >= getCountProperty()) {
        return nullptr;
    }
    return passes_[static_cast<std::size_t>(index)].get();
}

EffectPass* EffectPassCollection::operator[](const std::string& name)
{
    return const_cast<EffectPass*>(static_cast<const EffectPassCollection&>(*this)[name]);
}

const EffectPass* EffectPassCollection::operator[](const std::string& name) const
{
    for (const auto& pass : passes_) {
        if (pass->getNameProperty() == name) {
            return pass.get();
        }
    }
    return nullptr;
}

void EffectPassCollection::Add(EffectPass pass)
{
    passes_.push_back(std::make_unique<EffectPass>(std::move(pass)));
}

}  // namespace Microsoft::Xna::Framework::Graphics
