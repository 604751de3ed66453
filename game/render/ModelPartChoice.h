#pragma once

#include <cstddef>

namespace Microsoft::Xna::Framework::Graphics {
class Texture2D;
}

namespace OmbrixDravlin::Game {

struct ProceduralMaterial;
struct SceneModel;

// The instance's override for part `index`, else the part's own texture; null when neither exists.
Microsoft::Xna::Framework::Graphics::Texture2D* ModelPartTexture(const SceneModel& model, std::size_t index);

// The instance's material for part `index`; null shows the plain texture.
const ProceduralMaterial* ModelPartMaterial(const SceneModel& model, std::size_t index);

} // namespace OmbrixDravlin::Game
