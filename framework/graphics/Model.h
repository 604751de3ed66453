#pragma once

// The element types are complete here so that callers can look bones and
// meshes up by name with this header alone.
#include "framework/graphics/GltfImportReportEXT.h"
#include "framework/graphics/ModelBone.h"
#include "framework/graphics/ModelBoneCollection.h"
#include "framework/graphics/ModelCameraEXT.h"
#include "framework/graphics/ModelMesh.h"
#include "framework/graphics/ModelMeshCollection.h"
#include "framework/graphics/ModelSkinEXT.h"
#include "framework/math/BoundingSphere.h"
#include "framework/math/Matrix.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace System {
class Object;
}

namespace VRA::Internal::Graphics {
struct ModelMaterialVariantsEXT;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;

// Bones and meshes of one asset. The model deletes nothing of its graph: the
// owned-resources holder, shared by every copy, keeps it alive.
class Model {
public:
    using MaterialVariants = VRA::Internal::Graphics::ModelMaterialVariantsEXT;

    Model(GraphicsDevice* device, std::vector<ModelBone*> bones, std::vector<ModelMesh*> meshes);
    // An empty meshParentBones leaves the meshes' parent bones as they are.
    Model(GraphicsDevice* device, std::vector<ModelBone*> bones, std::vector<ModelMesh*> meshes,
          std::vector<ModelBone*> meshParentBones, unsigned long long rootBoneIndex);
    // Shares the graph, the holder and the material-variant state.
    Model(const Model& other) = default;
    Model& operator=(const Model& other) = default;
    ~Model();

    const ModelBoneCollection& getBonesProperty() const { return bones_; }
    const ModelMeshCollection& getMeshesProperty() const { return meshes_; }
    ModelBone* getRootProperty() const { return root_; }
    void setRootEXTProperty(ModelBone* value) { root_ = value; }
    System::Object* getTagProperty() const { return tag_; }
    void setTagProperty(System::Object* value) { tag_ = value; }

    const std::vector<ModelCameraEXT>& getCamerasEXTProperty() const { return cameras_; }
    void setCamerasEXTProperty(std::vector<ModelCameraEXT> value) { cameras_ = std::move(value); }
    const std::vector<ModelSkinEXT>& getSkinsEXTProperty() const { return skins_; }
    void setSkinsEXTProperty(std::vector<ModelSkinEXT> value) { skins_ = std::move(value); }
    const GltfImportReportEXT& getGltfImportReportEXTProperty() const { return importReport_; }
    void setGltfImportReportEXTProperty(GltfImportReportEXT value) { importReport_ = std::move(value); }
    void setOwnedResources(std::shared_ptr<void> holder);

    const std::vector<std::string>& getMaterialVariantNamesEXTProperty() const;
    // -1 when no variant is active or the model has none.
    int getMaterialVariantEXTProperty() const;
    // Applies the variant's state, or the default, to every bound part.
    void setMaterialVariantEXTProperty(int variant);

    void CopyBoneTransformsTo(std::vector<Matrix>& destinationBoneTransforms) const;
    void CopyBoneTransformsFrom(const std::vector<Matrix>& sourceBoneTransforms);
    // Parents must come before their children in the bone list.
    void CopyAbsoluteBoneTransformsTo(std::vector<Matrix>& destinationBoneTransforms) const;
    // Empty when there is nothing to bound.
    std::optional<BoundingSphere> getBoundingSphereEXTProperty() const;

    // World of each mesh's effects = the parent bone's absolute transform × world.
    void Draw(const Matrix& world, const Matrix& view, const Matrix& projection);

    const std::shared_ptr<MaterialVariants>& getMaterialVariantsInternal() const { return materialVariants_; }
    void setMaterialVariantsInternal(std::shared_ptr<MaterialVariants> value) { materialVariants_ = std::move(value); }

private:
    std::size_t boneCount() const { return bones_.ItemsInternal().size(); }
    void setEffectMatrices(const ModelMesh& mesh, const Matrix& boneWorld, const Matrix& world, const Matrix& view,
                           const Matrix& projection) const;

    std::vector<ModelCameraEXT> cameras_;
    std::vector<ModelSkinEXT> skins_;
    GltfImportReportEXT importReport_;
    std::shared_ptr<MaterialVariants> materialVariants_;
    ModelBoneCollection bones_;
    ModelMeshCollection meshes_;
    ModelBone* root_ = nullptr;
    System::Object* tag_ = nullptr;
    std::shared_ptr<void> ownedResources_;

    // Scratch of Draw, one per thread, so drawing allocates only when it grows.
    static thread_local std::vector<Matrix> sharedDrawBoneMatrices_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
