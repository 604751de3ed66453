#include "framework/graphics/MorphVertexLayout.h"

namespace VRA::Internal::Graphics {

MorphVertexLayout MorphVertexLayout::ForStride(int stride)
{
    switch (stride) {
    case 32:
    case 52:
    case 56:
        return {12, std::nullopt};
    case 48:
    case 60:
    case 68:
    case 76:
    case 80:
        return {12, 24};
    default:
        return {};
    }
}

}  // namespace VRA::Internal::Graphics
