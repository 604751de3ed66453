#include "framework/graphics/ModelMesh.h"

#include "framework/graphics/Effect.h"
#include "framework/graphics/EffectPass.h"
#include "framework/graphics/EffectTechnique.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/VertexBuffer.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NullReferenceException.h"

#include <utility>

namespace Microsoft::Xna::Framework::Graphics {

ModelMesh::ModelMesh(GraphicsDevice* device, std::string name, std::vector<ModelMeshPart*> parts)
    : graphicsDevice_(device), name_(std::move(name)), meshParts_(std::move(parts))
{
    for (ModelMeshPart* part : meshParts_) {
        part->SetParentMeshInternal(this);
        Effect* effect = part->getEffectProperty();
        if (effect != nullptr && !effects_.Contains(effect)) {
            effects_.Add(effect);
        }
    }
}

ModelMesh::ModelMesh(GraphicsDevice* device, std::vector<ModelMeshPart*> parts)
    : ModelMesh(device, std::string(), std::move(parts))
{
}

void ModelMesh::Draw()
{
    if (graphicsDevice_ != nullptr) {
        if (auto* renderer = graphicsDevice_->GetRenderer()) {
            renderer->Ensure3DSupported("ModelMesh::Draw");
        }
    }
    for (const ModelMeshPart* part : meshParts_) {
        drawPart(*part);
    }
}

void ModelMesh::drawPart(const ModelMeshPart& part)
{
    Effect* effect = part.getEffectProperty();
    if (effect == nullptr) {
        throw System::InvalidOperationException("ModelMeshPart has a null Effect.");
    }
    if (effect->getCurrentTechniqueProperty() == nullptr) {
        throw System::NullReferenceException();
    }
    const int passCount = effect->getCurrentTechniqueProperty()->getPassesProperty().getCountProperty();
    for (int pass = 0; pass < passCount; ++pass) {
        // The pass is fetched again each time: applying one may change the technique.
        EffectTechnique* technique = effect->getCurrentTechniqueProperty();
        EffectPass* current = technique != nullptr ? technique->getPassesProperty()[pass] : nullptr;
        if (current == nullptr) {
            throw System::NullReferenceException();
        }
        current->Apply();
        if (part.getNumVerticesProperty() < 1) {
            continue;
        }
        VertexBuffer* vertices = part.getVertexBufferProperty();
        if (vertices == nullptr) {
            throw System::NullReferenceException();
        }
        GraphicsDevice* device = vertices->getGraphicsDeviceProperty();
        if (device == nullptr) {
            throw System::InvalidOperationException("The mesh part's vertex buffer has no graphics device.");
        }
        device->SetVertexBuffer(vertices, part.getVertexOffsetProperty());
        device->setIndicesProperty(part.getIndexBufferProperty());
        device->DrawIndexedPrimitives(part.getPrimitiveTypeEXTProperty(), 0, 0, part.getNumVerticesProperty(),
                                      part.getStartIndexProperty(), part.getPrimitiveCountProperty());
    }
}

}  // namespace Microsoft::Xna::Framework::Graphics
