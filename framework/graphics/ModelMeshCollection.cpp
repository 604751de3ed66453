#include "framework/graphics/ModelMeshCollection.h"

#include "framework/graphics/ModelMesh.h"
#include "framework/graphics/ModelNamedLookup.h"

namespace Microsoft::Xna::Framework::Graphics {

ModelMesh* ModelMeshCollection::operator[](const std::string& name) const
{
    return VRA::Internal::Graphics::GetNamedModelItem(ItemsInternal(), name, "meshName");
}

bool ModelMeshCollection::TryGetValue(const std::string& name, ModelMesh*& out) const
{
    return VRA::Internal::Graphics::TryGetNamedModelItem(ItemsInternal(), name, "meshName", out);
}

}  // namespace Microsoft::Xna::Framework::Graphics
