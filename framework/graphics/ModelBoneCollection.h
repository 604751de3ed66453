#pragma once

#include "framework/graphics/ModelCollectionEnumerator.h"
#include "framework/graphics/ModelPointerCollection.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class ModelBone;

class ModelBoneCollection : public VRA::Internal::Graphics::ModelPointerCollection<ModelBone> {
public:
    using Enumerator = VRA::Internal::Graphics::ModelCollectionEnumerator<ModelBoneCollection, ModelBone*>;
    using ModelPointerCollection::ModelPointerCollection;
    using ModelPointerCollection::operator[];

    // Fails with KeyNotFoundException on a miss.
    ModelBone* operator[](const std::string& name) const;
    bool TryGetValue(const std::string& name, ModelBone*& out) const;
    Enumerator GetEnumerator() const { return Enumerator(this); }
};

}  // namespace Microsoft::Xna::Framework::Graphics
