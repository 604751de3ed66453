#include "framework/graphics/ModelClipPosing.h"

#include "framework/graphics/AnimationClipSampling.h"
#include "framework/graphics/AnimationPlayer.h"
#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectBonesEXT.h"
#include "framework/graphics/Model.h"
#include "framework/graphics/ModelBone.h"
#include "framework/graphics/ModelMesh.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/SkinningData.h"
#include "runtime/ArgumentException.h"

#include <algorithm>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

bool MeshSkinnedBy(const Model& model, const ModelMesh* mesh, const SkinningData& data)
{
    const auto& skins = model.getSkinsEXTProperty();
    if (skins.empty()) {
        return true;
    }
    return std::any_of(skins.begin(), skins.end(), [&](const ModelSkinEXT& skin) {
        return skin.skinningData == &data &&
               std::find(skin.meshes.begin(), skin.meshes.end(), mesh) != skin.meshes.end();
    });
}

}  // namespace

void ApplyClipToBonesEXT(Model& model, const AnimationClipEXT& clip, System::TimeSpan time)
{
    if (clip.TargetSpace != ClipTargetSpaceEXT::ModelBones) {
        throw System::ArgumentException(
            "ApplyClipToBonesEXT: this clip's tracks index a joint palette, not Model::Bones. Play it through "
            "AnimationPlayer instead -- applying palette indices to bones would pose the wrong bones silently.");
    }
    VRA::Internal::ValidateAnimationClip(clip, ClipTargetSpaceEXT::ModelBones);
    if (time < System::TimeSpan::Zero) {
        time = System::TimeSpan::Zero;
    }
    if (time > clip.Duration) {
        time = clip.Duration;
    }
    const auto& bones = model.getBonesProperty().ItemsInternal();
    std::vector<Matrix> locals(bones.size(), Matrix::getIdentityProperty());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i] != nullptr) {
            locals[i] = bones[i]->getTransformProperty();
        }
    }
    VRA::Internal::PoseClipTracks(clip, time, locals);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i] != nullptr) {
            bones[i]->setTransformProperty(locals[i]);
        }
    }
}

std::uint64_t ApplyBindPoseBoneTransformsEXT(Model& model, const SkinningData& data)
{
    AnimationPlayer player(data);
    player.Update(System::TimeSpan::Zero, false, false);
    const std::vector<Matrix>& skin = player.GetSkinTransforms();
    if (skin.empty()) {
        return 0;
    }
    std::uint64_t updated = 0;
    for (const ModelMesh* mesh : model.getMeshesProperty()) {
        if (mesh == nullptr || !MeshSkinnedBy(model, mesh, data)) {
            continue;
        }
        for (const ModelMeshPart* part : mesh->getMeshPartsProperty()) {
            auto* bones = part != nullptr ? dynamic_cast<IEffectBonesEXT*>(part->getEffectProperty()) : nullptr;
            if (bones != nullptr) {
                bones->SetBoneTransforms(skin);
                ++updated;
            }
        }
    }
    return updated;
}

}  // namespace Microsoft::Xna::Framework::Graphics
