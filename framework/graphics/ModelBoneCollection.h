#pragma once

#include "framework/graphics/ModelCollectionEnumerator.h"
#include "framework/graphics/ModelNamedCollection.h"

namespace VRA::Internal::Graphics {
inline constexpr char kBoneNameParameter[] = "boneName";
}  // namespace VRA::Internal::Graphics

namespace Microsoft::Xna::Framework::Graphics {

class ModelBone;

class ModelBoneCollection
    : public VRA::Internal::Graphics::ModelNamedCollection<ModelBone, VRA::Internal::Graphics::kBoneNameParameter> {
public:
    using Enumerator = VRA::Internal::Graphics::ModelCollectionEnumerator<ModelBoneCollection, ModelBone*>;
    using ModelNamedCollection::ModelNamedCollection;

    Enumerator GetEnumerator() const { return Enumerator(this); }
};

}  // namespace Microsoft::Xna::Framework::Graphics
