#include "framework/graphics/ModelBoneCollection.h"

#include "framework/graphics/ModelBone.h"
#include "framework/graphics/ModelNamedLookup.h"

namespace Microsoft::Xna::Framework::Graphics {

ModelBone* ModelBoneCollection::operator[](const std::string& name) const
{
    return VRA::Internal::Graphics::GetNamedModelItem(ItemsInternal(), name, "boneName");
}

bool ModelBoneCollection::TryGetValue(const std::string& name, ModelBone*& out) const
{
    return VRA::Internal::Graphics::TryGetNamedModelItem(ItemsInternal(), name, "boneName", out);
}

}  // namespace Microsoft::Xna::Framework::Graphics
