#pragma once

#include "framework/graphics/PrimitiveType.h"
#include "framework/graphics/SamplerState.h"

#include <array>

namespace System {
class Object;
}

namespace Microsoft::Xna::Framework::Graphics {

class Effect;
class IndexBuffer;
class ModelMesh;
class VertexBuffer;

// One draw range of a mesh with the effect that draws it. Every constructed
// part takes an id never used before in the process, so caches of derived data
// can tell a new part from a freed one that had the same address.
class ModelMeshPart {
public:
    static constexpr int MaterialSamplerSlots = 5;
    static constexpr int SpecularSamplerSlots = 2;

    ModelMeshPart(VertexBuffer* vertexBuffer, IndexBuffer* indexBuffer, int numVertices, int primitiveCount,
                  int startIndex, int vertexOffset);

    int getNumVerticesProperty() const { return numVertices_; }
    int getPrimitiveCountProperty() const { return primitiveCount_; }
    PrimitiveType getPrimitiveTypeEXTProperty() const { return primitiveType_; }
    const std::array<SamplerState, MaterialSamplerSlots>& getSamplerStatesEXTProperty() const { return samplerStates_; }
    const std::array<SamplerState, SpecularSamplerSlots>& getSpecularSamplerStatesEXTProperty() const
    {
        return specularSamplerStates_;
    }
    int getStartIndexProperty() const { return startIndex_; }
    int getVertexOffsetProperty() const { return vertexOffset_; }
    Effect* getEffectProperty() const { return effect_; }
    IndexBuffer* getIndexBufferProperty() const { return indexBuffer_; }
    VertexBuffer* getVertexBufferProperty() const { return vertexBuffer_; }
    System::Object* getTagProperty() const { return tag_; }
    ModelMesh* getParentMeshInternal() const { return parentMesh_; }
    unsigned long long getIdInternal() const { return id_; }

    void setPrimitiveTypeEXTProperty(PrimitiveType value) { primitiveType_ = value; }
    // Slots outside the part's range are ignored.
    void setSamplerStateEXTProperty(int index, const SamplerState& state);
    void setSpecularSamplerStateEXTProperty(int index, const SamplerState& state);
    // Keeps the owning mesh's effect list to the distinct effects of its parts.
    void setEffectProperty(Effect* effect);
    void setTagProperty(System::Object* value) { tag_ = value; }

    void SetVertexOffset(int value) { vertexOffset_ = value; }
    void SetNumVertices(int value) { numVertices_ = value; }
    void SetStartIndex(int value) { startIndex_ = value; }
    void SetPrimitiveCount(int value) { primitiveCount_ = value; }
    void SetVertexBuffer(VertexBuffer* value) { vertexBuffer_ = value; }
    void SetIndexBuffer(IndexBuffer* value) { indexBuffer_ = value; }
    void SetParentMeshInternal(ModelMesh* mesh) { parentMesh_ = mesh; }

private:
    bool anotherPartUses(const Effect* effect) const;

    int numVertices_;
    int primitiveCount_;
    PrimitiveType primitiveType_ = PrimitiveType::TriangleList;
    std::array<SamplerState, MaterialSamplerSlots> samplerStates_;
    std::array<SamplerState, SpecularSamplerSlots> specularSamplerStates_;
    int startIndex_;
    int vertexOffset_;
    Effect* effect_ = nullptr;
    IndexBuffer* indexBuffer_;
    VertexBuffer* vertexBuffer_;
    System::Object* tag_ = nullptr;
    ModelMesh* parentMesh_ = nullptr;
    unsigned long long id_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
