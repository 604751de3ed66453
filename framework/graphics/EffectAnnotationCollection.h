#pragma once

#include "framework/graphics/EffectAnnotation.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// The annotations of a parameter, technique or pass. Pointers into it last
// only until the next Add; annotations are added only while an effect is built.
class EffectAnnotationCollection {
public:
    using const_iterator = std::vector<EffectAnnotation>::const_iterator;
    using iterator = std::vector<EffectAnnotation>::iterator;

    int getCountProperty() const { return static_cast<int>(annotations_.size()); }

    // Null for an index outside the collection or a name no annotation has.
    EffectAnnotation* operator[](int index);
    const EffectAnnotation* operator[](int index) const;
    EffectAnnotation* operator[](const std::string& name);
    const EffectAnnotation* operator[](const std::string& name) const;

    iterator begin() { return annotations_.begin(); }
    iterator end() { return annotations_.end(); }
    const_iterator begin() const { return annotations_.begin(); }
    const_iterator end() const { return annotations_.end(); }

    void Add(EffectAnnotation annotation);

private:
    std::vector<EffectAnnotation> annotations_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
