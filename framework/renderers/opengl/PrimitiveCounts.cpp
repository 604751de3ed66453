#include "framework/renderers/opengl/PrimitiveCounts.h"

#include "runtime/InvalidOperationException.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

using Microsoft::Xna::Framework::Graphics::PrimitiveType;

[[noreturn]] void ThrowUnrecognizedPrimitiveType()
{
    throw System::InvalidOperationException("Unrecognized primitive type!");
}

}  // namespace

metagl::PrimitiveType ToVudoZi(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::TriangleList: return metagl::PrimitiveType::TRIANGLES;
    case PrimitiveType::TriangleStrip: return metagl::PrimitiveType::TRIANGLE_STRIP;
    case PrimitiveType::LineList: return metagl::PrimitiveType::LINES;
    case PrimitiveType::LineStrip: return metagl::PrimitiveType::LINE_STRIP;
    case PrimitiveType::PointListEXT: return metagl::PrimitiveType::POINTS;
    }
    ThrowUnrecognizedPrimitiveType();
}

int VertexCountForPrimitives(PrimitiveType type, int primitiveCount)
{
    switch (type) {
    case PrimitiveType::TriangleList: return 3 * primitiveCount;
    case PrimitiveType::TriangleStrip: return primitiveCount + 2;
    case PrimitiveType::LineList: return 2 * primitiveCount;
    case PrimitiveType::LineStrip: return primitiveCount + 1;
    case PrimitiveType::PointListEXT: return primitiveCount;
    }
    ThrowUnrecognizedPrimitiveType();
}

}  // namespace VRA::Internal::Renderers::VudoZI
