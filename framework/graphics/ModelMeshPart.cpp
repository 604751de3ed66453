#include "framework/graphics/ModelMeshPart.h"

#include "framework/graphics/ModelMesh.h"

#include <atomic>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

// Parts may be built on any thread; ids are never reused.
std::atomic<unsigned long long> g_nextMeshPartId{1};

}  // namespace

ModelMeshPart::ModelMeshPart(VertexBuffer* vertexBuffer, IndexBuffer* indexBuffer, int numVertices,
                             int primitiveCount, int startIndex, int vertexOffset)
    : numVertices_(numVertices),
      primitiveCount_(primitiveCount),
      startIndex_(startIndex),
      vertexOffset_(vertexOffset),
      indexBuffer_(indexBuffer),
      vertexBuffer_(vertexBuffer),
      id_(g_nextMeshPartId.fetch_add(1, std::memory_order_relaxed))
{
}

void ModelMeshPart::setSamplerStateEXTProperty(int index, const SamplerState& state)
{
    if (index >= 0 && index < MaterialSamplerSlots) {
        samplerStates_[static_cast<std::size_t>(index)] = state;
    }
}

void ModelMeshPart::setSpecularSamplerStateEXTProperty(int index, const SamplerState& state)
{
    if (index >= 0 && index < SpecularSamplerSlots) {
        specularSamplerStates_[static_cast<std::size_t>(index)] = state;
    }
}

bool ModelMeshPart::anotherPartUses(const Effect* effect) const
{
    for (const ModelMeshPart* part : parentMesh_->getMeshPartsProperty()) {
        if (part != this && part != nullptr && part->effect_ == effect) {
            return true;
        }
    }
    return false;
}

void ModelMeshPart::setEffectProperty(Effect* effect)
{
    if (effect == effect_) {
        return;
    }
    if (effect_ != nullptr && parentMesh_ != nullptr && !anotherPartUses(effect_)) {
        parentMesh_->getEffectsPropertyMutable().Remove(effect_);
    }
    effect_ = effect;
    if (effect != nullptr && parentMesh_ != nullptr && !parentMesh_->getEffectsProperty().Contains(effect)) {
        parentMesh_->getEffectsPropertyMutable().Add(effect);
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
