#pragma once

#include "engine/MissingAttributePolicy.h"
#include "framework/graphics/BufferUsage.h"

namespace VraEngine::Graphics {

struct GpuMeshOptions {
    Microsoft::Xna::Framework::Graphics::BufferUsage usage =
        Microsoft::Xna::Framework::Graphics::BufferUsage::WriteOnly;
    MissingAttributePolicy missingAttributes = MissingAttributePolicy::Throw;
    // Halves the index memory whenever every index is below 65536.
    bool allowSixteenBitIndices = true;
};

}  // namespace VraEngine::Graphics
