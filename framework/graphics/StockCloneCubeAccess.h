#pragma once

#include <atomic>

namespace Microsoft::Xna::Framework::Graphics {
class EffectParameter;
class Texture;
class TextureCube;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Graphics {

// How effect code reaches cube textures. The environment-map effect installs
// the table at start-up; until then cube textures are simply not found.
struct StockCloneCubeAccess {
    Microsoft::Xna::Framework::Graphics::TextureCube* (*parameterCube)(
        const Microsoft::Xna::Framework::Graphics::EffectParameter&);
    Microsoft::Xna::Framework::Graphics::TextureCube* (*textureAsCube)(Microsoft::Xna::Framework::Graphics::Texture*);
};

extern std::atomic<const StockCloneCubeAccess*> stockCloneCubeAccess;

}  // namespace VRA::Internal::Graphics
