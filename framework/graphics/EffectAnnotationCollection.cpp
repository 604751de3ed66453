#include "framework/graphics/EffectAnnotationCollection.h"

namespace Microsoft::Xna::Framework::Graphics {

EffectAnnotation* EffectAnnotationCollection::operator[](int index)
{
    return const_cast<EffectAnnotation*>(static_cast<const EffectAnnotationCollection&>(*this)[index]);
}

const EffectAnnotation* EffectAnnotationCollection::operator[](int index) const
{
    if (index < 0 || index >= getCountProperty()) {
        return nullptr;
    }
    return &annotations_[static_cast<std::size_t>(index)];
}

EffectAnnotation* EffectAnnotationCollection::operator[](const std::string& name)
{
    return const_cast<EffectAnnotation*>(static_cast<const EffectAnnotationCollection&>(*this)[name]);
}

const EffectAnnotation* EffectAnnotationCollection::operator[](const std::string& name) const
{
    for (const EffectAnnotation& annotation : annotations_) {
        if (annotation.getNameProperty() == name) {
            return &annotation;
        }
    }
    return nullptr;
}

void EffectAnnotationCollection::Add(EffectAnnotation annotation)
{
    annotations_.push_back(std::move(annotation));
}

}  // namespace Microsoft::Xna::Framework::Graphics
