#pragma once

#include "framework/graphics/EffectAnnotationCollection.h"
#include "framework/graphics/EffectPassCollection.h"

#include <string>

namespace Microsoft::Xna::Framework::Graphics {

class Effect;

// A named list of passes. Its id is unique in the process, so a copied
// technique never passes for the one it was copied from.
class EffectTechnique {
public:
    // With addDefaultPass, the technique starts with one pass named "P0".
    EffectTechnique(Effect* effect, std::string name, unsigned index, bool addDefaultPass);
    EffectTechnique(Effect* effect, std::string name);

    // Takes the next id of the process-wide counter.
    static unsigned long long NextId();

    const std::string& getNameProperty() const { return name_; }
    EffectPassCollection& getPassesProperty() { return passes_; }
    const EffectPassCollection& getPassesProperty() const { return passes_; }
    EffectAnnotationCollection& getAnnotationsProperty() { return annotations_; }
    const EffectAnnotationCollection& getAnnotationsProperty() const { return annotations_; }
    const Effect* getEffectInternal() const { return effect_; }
    unsigned long long getIdInternal() const { return id_; }
    // Position in the compiled effect; what the runtime's SetTechnique takes.
    unsigned getIndexInternal() const { return index_; }

private:
    Effect* effect_;
    std::string name_;
    EffectPassCollection passes_;
    EffectAnnotationCollection annotations_;
    unsigned long long id_;
    unsigned index_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
