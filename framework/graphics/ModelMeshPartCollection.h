#pragma once

#include "framework/graphics/ModelCollectionEnumerator.h"
#include "framework/graphics/ModelPointerCollection.h"

namespace Microsoft::Xna::Framework::Graphics {

class ModelMeshPart;

class ModelMeshPartCollection : public VRA::Internal::Graphics::ModelPointerCollection<ModelMeshPart> {
public:
    using Enumerator = VRA::Internal::Graphics::ModelCollectionEnumerator<ModelMeshPartCollection, ModelMeshPart*>;
    using ModelPointerCollection::ModelPointerCollection;

    Enumerator GetEnumerator() const { return Enumerator(this); }
};

}  // namespace Microsoft::Xna::Framework::Graphics
