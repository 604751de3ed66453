#pragma once

#include "framework/graphics/ModelMeshPart.h"
#include "framework/graphics/SamplerState.h"

#include <array>

namespace System {
class Object;
}

namespace Microsoft::Xna::Framework::Graphics {
class Effect;
class VertexBuffer;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Graphics {

// What a material variant may change about one mesh part.
struct ModelMaterialVariantPartStateEXT {
    using ModelMeshPart = Microsoft::Xna::Framework::Graphics::ModelMeshPart;
    using SamplerState = Microsoft::Xna::Framework::Graphics::SamplerState;

    Microsoft::Xna::Framework::Graphics::VertexBuffer* vertexBuffer = nullptr;
    Microsoft::Xna::Framework::Graphics::Effect* effect = nullptr;
    System::Object* tag = nullptr;
    std::array<SamplerState, ModelMeshPart::MaterialSamplerSlots> samplerStates;
    std::array<SamplerState, ModelMeshPart::SpecularSamplerSlots> specularSamplerStates;
    int numVertices = 0;
};

}  // namespace VRA::Internal::Graphics
