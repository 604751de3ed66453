#pragma once

#include "framework/graphics/ModelCollectionEnumerator.h"
#include "framework/graphics/ModelNamedCollection.h"

namespace VRA::Internal::Graphics {
inline constexpr char kMeshNameParameter[] = "meshName";
}  // namespace VRA::Internal::Graphics

namespace Microsoft::Xna::Framework::Graphics {

class ModelMesh;

class ModelMeshCollection
    : public VRA::Internal::Graphics::ModelNamedCollection<ModelMesh, VRA::Internal::Graphics::kMeshNameParameter> {
public:
    using Enumerator = VRA::Internal::Graphics::ModelCollectionEnumerator<ModelMeshCollection, ModelMesh*>;
    using ModelNamedCollection::ModelNamedCollection;

    Enumerator GetEnumerator() const { return Enumerator(this); }
};

}  // namespace Microsoft::Xna::Framework::Graphics
