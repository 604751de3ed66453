#pragma once

#include <optional>

namespace VRA::Internal::Graphics {

// Where the morph blend finds the normal and tangent of a vertex; known only
// for the framework's stock vertex strides.
struct MorphVertexLayout {
    std::optional<int> normalOffset;
    std::optional<int> tangentOffset;

    static MorphVertexLayout ForStride(int stride);
};

}  // namespace VRA::Internal::Graphics
