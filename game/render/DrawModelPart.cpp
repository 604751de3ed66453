#include "game/render/DrawModelPart.h"

#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/ModelMeshPart.h"

namespace OmbrixDravlin::Game {

using namespace Microsoft::Xna::Framework::Graphics;

void DrawModelPart(GraphicsDevice& device, const ModelMeshPart& part)
{
    device.SetVertexBuffer(part.getVertexBufferProperty());
    device.setIndicesProperty(part.getIndexBufferProperty());
    device.DrawIndexedPrimitives(PrimitiveType::TriangleList, part.getVertexOffsetProperty(), 0,
                                 part.getNumVerticesProperty(), part.getStartIndexProperty(),
                                 part.getPrimitiveCountProperty());
}

} // namespace OmbrixDravlin::Game
