#include "framework/graphics/Model.h"

#include "framework/graphics/Effect.h"
#include "framework/graphics/IEffectBonesEXT.h"
#include "framework/graphics/IEffectMatrices.h"
#include "framework/graphics/ModelBone.h"
#include "framework/graphics/ModelMesh.h"
#include "framework/graphics/ModelMaterialVariantsEXT.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/SkinningData.h"
#include "framework/math/Vector3.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

thread_local std::vector<Matrix> Model::sharedDrawBoneMatrices_;

namespace {

constexpr int kModelMaxSkinBones = 72;

// Bone indices come from files: one outside the list must not reach an element.
std::size_t ModelBoneSlot(const ModelBone& bone, std::size_t boneCount, const std::string& role)
{
    const int index = bone.getIndexProperty();
    if (index < 0 || static_cast<std::size_t>(index) >= boneCount) {
        throw System::ArgumentOutOfRangeException(role, std::to_string(index),
            "The " + role + " index " + std::to_string(index) + " is not one of the model's " +
                std::to_string(boneCount) + " bones.");
    }
    return static_cast<std::size_t>(index);
}

void ThrowIfModelListShort(std::size_t size, std::size_t boneCount, const char* paramName)
{
    if (size < boneCount) {
        throw System::ArgumentOutOfRangeException(paramName);
    }
}

double ModelRowDot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Bounds the largest scale of the 3x3 part by the largest row sum of the
// rows' Gram matrix, so shear and non-uniform scale stay enclosed.
BoundingSphere TransformModelBoundsSphereEXT(const BoundingSphere& sphere, const Matrix& m)
{
    const double rows[3][3] = {{m.M11, m.M12, m.M13}, {m.M21, m.M22, m.M23}, {m.M31, m.M32, m.M33}};
    double largest = 0.0;
    for (int i = 0; i < 3; ++i) {
        double sum = ModelRowDot(rows[i], rows[i]);
        for (int j = 0; j < 3; ++j) {
            if (j != i) {
                sum += std::fabs(ModelRowDot(rows[i], rows[j]));
            }
        }
        largest = std::max(largest, sum);
    }
    BoundingSphere result;
    result.Center = Vector3::Transform(sphere.Center, m);
    result.Radius = static_cast<float>(std::sqrt(largest)) * sphere.Radius;
    return result;
}

void MergeModelSphere(std::optional<BoundingSphere>& result, const BoundingSphere& sphere)
{
    result = result ? BoundingSphere::CreateMerged(*result, sphere) : sphere;
}

void ApplyModelPartState(
    ModelMeshPart& part, const VRA::Internal::Graphics::ModelMaterialVariantPartStateEXT& state)
{
    part.SetVertexBuffer(state.vertexBuffer);
    part.SetNumVertices(state.numVertices);
    part.setTagProperty(state.tag);
    for (int i = 0; i < ModelMeshPart::MaterialSamplerSlots; ++i) {
        part.setSamplerStateEXTProperty(i, state.samplerStates[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < ModelMeshPart::SpecularSamplerSlots; ++i) {
        part.setSpecularSamplerStateEXTProperty(i, state.specularSamplerStates[static_cast<std::size_t>(i)]);
    }
    part.setEffectProperty(state.effect);
}

bool ModelSkinDeforms(const ModelSkinEXT& skin, const ModelMesh* mesh)
{
    if (skin.skinningData == nullptr || skin.skinningData->BoneCount < 1 ||
        skin.skinningData->BoneCount > kModelMaxSkinBones) {
        return false;
    }
    return std::find(skin.meshes.begin(), skin.meshes.end(), mesh) != skin.meshes.end();
}

}  // namespace

Model::Model(GraphicsDevice*, std::vector<ModelBone*> bones, std::vector<ModelMesh*> meshes)
    : bones_(std::move(bones)), meshes_(std::move(meshes))
{
    root_ = bones_.ItemsInternal().empty() ? nullptr : bones_.ItemsInternal().front();
}

Model::Model(GraphicsDevice*, std::vector<ModelBone*> bones, std::vector<ModelMesh*> meshes,
             std::vector<ModelBone*> meshParentBones, unsigned long long rootBoneIndex)
{
    if (!bones.empty() && rootBoneIndex >= bones.size()) {
        throw System::ArgumentOutOfRangeException("rootBoneIndex");
    }
    if (!meshParentBones.empty() && meshParentBones.size() != meshes.size()) {
        throw System::ArgumentOutOfRangeException("meshParentBones");
    }
    for (std::size_t i = 0; i < meshParentBones.size(); ++i) {
        meshes[i]->setParentBoneProperty(meshParentBones[i]);
    }
    root_ = bones.empty() ? nullptr : bones[static_cast<std::size_t>(rootBoneIndex)];
    bones_ = ModelBoneCollection(std::move(bones));
    meshes_ = ModelMeshCollection(std::move(meshes));
}

Model::~Model() = default;

void Model::setOwnedResources(std::shared_ptr<void> holder)
{
    // The old holder may own this model's graph; it goes only after the new one is in place.
    std::shared_ptr<void> previous = std::exchange(ownedResources_, std::move(holder));
}

const std::vector<std::string>& Model::getMaterialVariantNamesEXTProperty() const
{
    static const std::vector<std::string> none;
    return materialVariants_ ? materialVariants_->names : none;
}

int Model::getMaterialVariantEXTProperty() const { return materialVariants_ ? materialVariants_->current : -1; }

void Model::setMaterialVariantEXTProperty(int variant)
{
    const int count = materialVariants_ ? static_cast<int>(materialVariants_->names.size()) : 0;
    if (variant < -1 || variant >= count) {
        throw System::ArgumentOutOfRangeException("materialVariantEXT");
    }
    if (!materialVariants_) {
        return;
    }
    for (const auto& binding : materialVariants_->bindings) {
        const auto* state = &binding.defaultState;
        const auto slot = static_cast<std::size_t>(variant);
        if (variant >= 0 && slot < binding.variantStates.size() && binding.variantStates[slot]) {
            state = &*binding.variantStates[slot];
        }
        ApplyModelPartState(*binding.part, *state);
    }
    materialVariants_->current = variant;
}

void Model::CopyBoneTransformsTo(std::vector<Matrix>& destinationBoneTransforms) const
{
    ThrowIfModelListShort(destinationBoneTransforms.size(), boneCount(), "destinationBoneTransforms");
    for (std::size_t i = 0; i < boneCount(); ++i) {
        destinationBoneTransforms[i] = bones_.ItemsInternal()[i]->getTransformProperty();
    }
}

void Model::CopyBoneTransformsFrom(const std::vector<Matrix>& sourceBoneTransforms)
{
    ThrowIfModelListShort(sourceBoneTransforms.size(), boneCount(), "sourceBoneTransforms");
    for (std::size_t i = 0; i < boneCount(); ++i) {
        bones_.ItemsInternal()[i]->setTransformProperty(sourceBoneTransforms[i]);
    }
}

void Model::CopyAbsoluteBoneTransformsTo(std::vector<Matrix>& destinationBoneTransforms) const
{
    const auto& bones = bones_.ItemsInternal();
    ThrowIfModelListShort(destinationBoneTransforms.size(), bones.size(), "destinationBoneTransforms");
    for (const ModelBone* bone : bones) {
        if (bone->getParentProperty() != nullptr) {
            ModelBoneSlot(*bone->getParentProperty(), bones.size(), "parentBone");
        }
    }
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const ModelBone* parent = bones[i]->getParentProperty();
        destinationBoneTransforms[i] = parent == nullptr
            ? bones[i]->getTransformProperty()
            : bones[i]->getTransformProperty() *
                destinationBoneTransforms[static_cast<std::size_t>(parent->getIndexProperty())];
    }
}

std::optional<BoundingSphere> Model::getBoundingSphereEXTProperty() const
{
    std::optional<BoundingSphere> result;
    if (meshes_.ItemsInternal().empty()) {
        return result;
    }
    std::vector<Matrix> absolute(boneCount());
    CopyAbsoluteBoneTransformsTo(absolute);
    for (const ModelMesh* mesh : meshes_) {
        Matrix meshWorld = Matrix::getIdentityProperty();
        if (!absolute.empty()) {
            const std::size_t slot =
                mesh->getParentBoneProperty() == nullptr ? 0 : ModelBoneSlot(*mesh->getParentBoneProperty(),
                                                                             absolute.size(), "parentBone");
            meshWorld = absolute[slot];
        }
        bool skinned = false;
        for (const ModelSkinEXT& skin : skins_) {
            if (!ModelSkinDeforms(skin, mesh)) {
                continue;
            }
            for (const ModelMeshPart* part : mesh->getMeshPartsProperty()) {
                const auto* bones = part != nullptr ? dynamic_cast<const IEffectBonesEXT*>(part->getEffectProperty())
                                                    : nullptr;
                if (bones == nullptr) {
                    continue;
                }
                for (const Matrix& bone : bones->GetBoneTransforms(skin.skinningData->BoneCount)) {
                    MergeModelSphere(result, TransformModelBoundsSphereEXT(mesh->getBoundingSphereProperty(),
                                                                           bone * meshWorld));
                }
                skinned = true;
            }
        }
        if (!skinned) {
            MergeModelSphere(result, TransformModelBoundsSphereEXT(mesh->getBoundingSphereProperty(), meshWorld));
        }
    }
    return result;
}

void Model::setEffectMatrices(const ModelMesh& mesh, const Matrix& boneWorld, const Matrix& world,
                              const Matrix& view, const Matrix& projection) const
{
    for (Effect* effect : mesh.getEffectsProperty()) {
        if (effect == nullptr) {
            throw System::InvalidOperationException("ModelMeshPart has a null Effect.");
        }
        auto* matrices = dynamic_cast<IEffectMatrices*>(effect);
        if (matrices == nullptr) {
            throw System::InvalidOperationException(
                "This model contains a custom effect which does not implement the IEffectMatrices interface, so "
                "it cannot be drawn using Model.Draw. Instead, call ModelMesh.Draw after setting the appropriate "
                "effect parameters.");
        }
        matrices->setWorldProperty(boneWorld * world);
        matrices->setViewProperty(view);
        matrices->setProjectionProperty(projection);
    }
}

void Model::Draw(const Matrix& world, const Matrix& view, const Matrix& projection)
{
    std::vector<Matrix>& scratch = sharedDrawBoneMatrices_;
    scratch.resize(boneCount());
    CopyAbsoluteBoneTransformsTo(scratch);
    for (ModelMesh* mesh : meshes_) {
        const ModelBone* parent = mesh->getParentBoneProperty();
        if (parent == nullptr) {
            throw System::NullReferenceException();
        }
        const std::size_t slot = ModelBoneSlot(*parent, scratch.size(), "parentBone");
        setEffectMatrices(*mesh, scratch[slot], world, view, projection);
        mesh->Draw();
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
