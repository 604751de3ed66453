#include "game/render/ModelPartChoice.h"

#include "framework/graphics/SkinnedModelEXT.h"
#include "game/render/SceneModel.h"

namespace OmbrixDravlin::Game {

Microsoft::Xna::Framework::Graphics::Texture2D* ModelPartTexture(const SceneModel& model, std::size_t index)
{
    if (index < model.partTextures.size() && model.partTextures[index] != nullptr)
        return model.partTextures[index];
    return model.model->Parts[index].Texture;
}

const ProceduralMaterial* ModelPartMaterial(const SceneModel& model, std::size_t index)
{
    if (model.partMaterials == nullptr || index >= model.partMaterials->size())
        return nullptr;
    return &(*model.partMaterials)[index];
}

} // namespace OmbrixDravlin::Game
