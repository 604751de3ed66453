#pragma once

namespace Microsoft::Xna::Framework::Graphics {
class GraphicsDevice;
class ModelMeshPart;
}

namespace OmbrixDravlin::Game {

// Draws one model part's triangles from its own buffers with the effect pass
// the caller applied.
void DrawModelPart(Microsoft::Xna::Framework::Graphics::GraphicsDevice& device,
                   const Microsoft::Xna::Framework::Graphics::ModelMeshPart& part);

} // namespace OmbrixDravlin::Game
