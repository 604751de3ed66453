#include "framework/graphics/ModelBone.h"

#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

ModelBone::ModelBone(int index, std::string name) : name_(std::move(name)), index_(index) {}

void ModelBone::AddChild(ModelBone* child)
{
    child->parent_ = this;
    children_.AppendInternal(child);
}

void ModelBone::SetParentAndChildren(ModelBone* parent, std::vector<ModelBone*> children)
{
    parent_ = parent;
    children_ = ModelBoneCollection(std::move(children));
}

}  // namespace Microsoft::Xna::Framework::Graphics
