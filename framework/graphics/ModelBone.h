#pragma once

#include "framework/graphics/ModelBoneCollection.h"
#include "framework/math/Matrix.h"

#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

// A node of a model's skeleton; its transform is relative to its parent.
class ModelBone {
public:
    ModelBone(int index, std::string name);

    const std::string& getNameProperty() const { return name_; }
    int getIndexProperty() const { return index_; }
    const Matrix& getTransformProperty() const { return transform_; }
    void setTransformProperty(const Matrix& value) { transform_ = value; }
    ModelBone* getParentProperty() const { return parent_; }
    const ModelBoneCollection& getChildrenProperty() const { return children_; }

    void AddChild(ModelBone* child);
    // Leaves the children's own parent links as they are.
    void SetParentAndChildren(ModelBone* parent, std::vector<ModelBone*> children);

private:
    std::string name_;
    int index_;
    Matrix transform_ = Matrix::getIdentityProperty();
    ModelBone* parent_ = nullptr;
    ModelBoneCollection children_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
