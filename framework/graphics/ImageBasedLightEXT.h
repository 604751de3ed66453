#pragma once

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {

class Texture2D;
class TextureCube;

// The ambient light of a physically based material, taken from cube maps.
// Nothing here is owned; the maps must outlive every draw that uses them.
struct ImageBasedLightEXT {
    TextureCube* IrradianceCube = nullptr;
    // One roughness level per mip level.
    TextureCube* SpecularCube = nullptr;
    // Addressed by (N.V, roughness).
    Texture2D* BrdfLut = nullptr;
    std::int32_t SpecularMipCount = 1;
    float Intensity = 1.0f;
};

}  // namespace Microsoft::Xna::Framework::Graphics
