#pragma once

#include "framework/graphics/PrimitiveType.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace VRA::Internal::Renderers::VudoZI {

// Both throw InvalidOperationException for a value outside the enumeration.
[[nodiscard]] metagl::PrimitiveType ToVudoZi(Microsoft::Xna::Framework::Graphics::PrimitiveType type);
// Vertices, or indices, that primitiveCount primitives of the type take.
[[nodiscard]] int VertexCountForPrimitives(Microsoft::Xna::Framework::Graphics::PrimitiveType type, int primitiveCount);

}  // namespace VRA::Internal::Renderers::VudoZI
