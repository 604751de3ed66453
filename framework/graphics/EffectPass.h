#pragma once

#include "framework/graphics/EffectAnnotationCollection.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class Effect;

// One pass of a technique; tied to it only through the technique's id.
class EffectPass {
public:
    EffectPass(Effect* effect, std::string name, unsigned long long techniqueId, unsigned index);

    const std::string& getNameProperty() const { return name_; }
    EffectAnnotationCollection& getAnnotationsProperty() { return annotations_; }
    const EffectAnnotationCollection& getAnnotationsProperty() const { return annotations_; }
    unsigned long long getTechniqueIdInternal() const { return techniqueId_; }
    unsigned getIndexInternal() const { return index_; }

    // Applies this pass; refuses a pass of a technique that is not current.
    void Apply();

private:
    Effect* effect_;
    std::string name_;
    EffectAnnotationCollection annotations_;
    unsigned long long techniqueId_;
    unsigned index_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
