#pragma once

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class ModelMesh;
class SkinningData;

// The meshes one skeleton deforms. Neither pointer kind is owned.
struct ModelSkinEXT {
    std::string name;
    const SkinningData* skinningData = nullptr;
    std::vector<ModelMesh*> meshes;
};

}  // namespace Microsoft::Xna::Framework::Graphics
