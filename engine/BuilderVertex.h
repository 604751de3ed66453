#pragma once

#include "engine/MeshData.h"
#include "framework/math/Color.h"
#include "framework/math/Vector2.h"
#include "framework/math/Vector3.h"
#include "framework/math/Vector4.h"

namespace VraEngine::Graphics {

// One vertex with every attribute; the builder stores only those in its mask.
struct BuilderVertex {
    Microsoft::Xna::Framework::Vector3 Position = Microsoft::Xna::Framework::Vector3::Zero;
    Microsoft::Xna::Framework::Vector3 Normal = Microsoft::Xna::Framework::Vector3::UnitY;
    Microsoft::Xna::Framework::Vector4 Tangent{1.0f, 0.0f, 0.0f, 1.0f};
    Microsoft::Xna::Framework::Color Color{255, 255, 255, 255};
    Microsoft::Xna::Framework::Vector2 TexCoord0;
    Microsoft::Xna::Framework::Vector2 TexCoord1;
    BlendIndexQuad BlendIndices{};
    Microsoft::Xna::Framework::Vector4 BlendWeights{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace VraEngine::Graphics
