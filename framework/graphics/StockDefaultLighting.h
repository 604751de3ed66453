#pragma once

#include "framework/math/Vector3.h"

namespace Microsoft::Xna::Framework::Graphics {
class DirectionalLight;
}

namespace VRA::Internal::Graphics {

// The key, fill and back lights of the lit stock effects' default rig, each
// set in the order direction, diffuse, specular, enabled.
void ApplyStockDefaultLights(Microsoft::Xna::Framework::Graphics::DirectionalLight& light0,
                             Microsoft::Xna::Framework::Graphics::DirectionalLight& light1,
                             Microsoft::Xna::Framework::Graphics::DirectionalLight& light2);
Microsoft::Xna::Framework::Vector3 StockDefaultAmbientLightColor();

}  // namespace VRA::Internal::Graphics
