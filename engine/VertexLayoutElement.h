#pragma once

#include "engine/VertexAttribute.h"
#include "framework/graphics/VertexElementFormat.h"
#include "framework/graphics/VertexElementUsage.h"

#include <cstdint>

namespace VraEngine::Graphics {

// Which mesh stream goes into a vertex, in which format and with which usage.
struct VertexLayoutElement {
    VertexAttribute attribute = VertexAttribute::Position;
    Microsoft::Xna::Framework::Graphics::VertexElementFormat format =
        Microsoft::Xna::Framework::Graphics::VertexElementFormat::Vector3;
    Microsoft::Xna::Framework::Graphics::VertexElementUsage usage =
        Microsoft::Xna::Framework::Graphics::VertexElementUsage::Position;
    std::int32_t usageIndex = 0;
};

}  // namespace VraEngine::Graphics
