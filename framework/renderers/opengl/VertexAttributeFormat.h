#pragma once

#include "framework/graphics/VertexElementFormat.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace VRA::Internal::Renderers::VudoZI {

// How GL reads one vertex element: always through glVertexAttribPointer, so
// integer formats such as Byte4 reach shaders as floats.
struct VertexAttributeFormat {
    int components = 0;
    metagl::DataType type = metagl::DataType::FLOAT;
    bool normalized = false;

    friend bool operator==(const VertexAttributeFormat&, const VertexAttributeFormat&) = default;
};

// Throws NotSupportedException for a value outside the enumeration.
[[nodiscard]] VertexAttributeFormat GlFormatOf(Microsoft::Xna::Framework::Graphics::VertexElementFormat format);

}  // namespace VRA::Internal::Renderers::VudoZI
