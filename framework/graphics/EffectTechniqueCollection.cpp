#include "framework/graphics/EffectTechniqueCollection.h"

namespace Microsoft::Xna::Framework::Graphics {

EffectTechnique* EffectTechniqueCollection::operator[](int index)
{
    return const_cast<EffectTechnique*>(static_cast<const EffectTechniqueCollection&>(*this)[index]);
}

const EffectTechnique* EffectTechniqueCollection::operator[](int index) const
{
    if (index < 0 || index >= getCountProperty()) {
        return nullptr;
    }
    return techniques_[static_cast<std::size_t>(index)].get();
}

EffectTechnique* EffectTechniqueCollection::operator[](const std::string& name)
{
    return const_cast<EffectTechnique*>(static_cast<const EffectTechniqueCollection&>(*this)[name]);
}

const EffectTechnique* EffectTechniqueCollection::operator[](const std::string& name) const
{
    for (const auto& technique : techniques_) {
        if (technique->getNameProperty() == name) {
            return technique.get();
        }
    }
    return nullptr;
}

void EffectTechniqueCollection::Add(EffectTechnique technique)
{
    techniques_.push_back(std::make_unique<EffectTechnique>(std::move(technique)));
}

}  // namespace Microsoft::Xna::Framework::Graphics
