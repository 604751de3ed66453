#pragma once

#include "framework/graphics/ModelEffectCollection.h"
#include "framework/graphics/ModelMeshPartCollection.h"
#include "framework/math/BoundingSphere.h"

#include <string>
#include <vector>

namespace System {
class Object;
}

namespace Microsoft::Xna::Framework::Graphics {

class GraphicsDevice;
class ModelBone;

// Parts drawn together under one parent bone.
class ModelMesh {
public:
    // Adopts the parts: each gets this mesh as its parent, and the distinct
    // effects of the parts form the effect list in first-use order.
    ModelMesh(GraphicsDevice* device, std::string name, std::vector<ModelMeshPart*> parts);
    ModelMesh(GraphicsDevice* device, std::vector<ModelMeshPart*> parts);
    ModelMesh(const ModelMesh&) = delete;
    ModelMesh& operator=(const ModelMesh&) = delete;

    const BoundingSphere& getBoundingSphereProperty() const { return boundingSphere_; }
    void setBoundingSphereProperty(const BoundingSphere& value) { boundingSphere_ = value; }
    const ModelEffectCollection& getEffectsProperty() const { return effects_; }
    ModelEffectCollection& getEffectsPropertyMutable() { return effects_; }
    const ModelMeshPartCollection& getMeshPartsProperty() const { return meshParts_; }
    const std::string& getNameProperty() const { return name_; }
    ModelBone* getParentBoneProperty() const { return parentBone_; }
    void setParentBoneProperty(ModelBone* value) { parentBone_ = value; }
    System::Object* getTagProperty() const { return tag_; }
    void setTagProperty(System::Object* value) { tag_ = value; }

    // Draws every part once per pass of its effect's current technique.
    void Draw();

private:
    static void drawPart(const ModelMeshPart& part);

    GraphicsDevice* graphicsDevice_;
    BoundingSphere boundingSphere_;
    std::string name_;
    ModelBone* parentBone_ = nullptr;
    ModelMeshPartCollection meshParts_;
    ModelEffectCollection effects_;
    System::Object* tag_ = nullptr;
};

}  // namespace Microsoft::Xna::Framework::Graphics
