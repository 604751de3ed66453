#pragma once

#include "framework/graphics/ModelCollectionEnumerator.h"
#include "framework/graphics/ModelPointerCollection.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class ModelMesh;

class ModelMeshCollection : public VRA::Internal::Graphics::ModelPointerCollection<ModelMesh> {
public:
    using Enumerator = VRA::Internal::Graphics::ModelCollectionEnumerator<ModelMeshCollection, ModelMesh*>;
    using ModelPointerCollection::ModelPointerCollection;
    using ModelPointerCollection::operator[];

    // Fails with KeyNotFoundException on a miss.
    ModelMesh* operator[](const std::string& name) const;
    bool TryGetValue(const std::string& name, ModelMesh*& out) const;
    Enumerator GetEnumerator() const { return Enumerator(this); }
};

}  // namespace Microsoft::Xna::Framework::Graphics
