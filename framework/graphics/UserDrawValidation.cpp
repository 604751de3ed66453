#include "framework/graphics/UserDrawValidation.h"

#include "framework/graphics/ProfileDiagnostic.h"
#include "framework/graphics/VertexDeclaration.h"
#include "framework/graphics/VertexElementFormat.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/NotSupportedException.h"

#include <cstring>
#include <limits>

namespace VRA::Internal::Graphics {

namespace {

constexpr const char* kNullMessage = "This method does not accept null for this parameter.";
constexpr std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();

void RequireAtLeastOnePrimitive(int primitiveCount)
{
    if (primitiveCount <= 0) {
        throw System::ArgumentOutOfRangeException("primitiveCount", "When drawing, at least one primitive must be drawn.");
    }
}

std::uint32_t ReadIndex(const std::uint8_t* at, std::int64_t indexSize)
{
    if (indexSize == 2) {
        std::uint16_t value = 0;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

}  // namespace

int CheckedPrimitiveElementCount(PrimitiveType primitiveType, int primitiveCount)
{
    const std::int64_t n = primitiveCount;
    std::int64_t count = 0;
    switch (primitiveType) {
    case PrimitiveType::TriangleList:
        count = 3 * n;
        break;
    case PrimitiveType::TriangleStrip:
        count = n + 2;
        break;
    case PrimitiveType::LineList:
        count = 2 * n;
        break;
    case PrimitiveType::LineStrip:
        count = n + 1;
        break;
    case PrimitiveType::PointListEXT:
        count = n;
        break;
    default:
        throw System::InvalidOperationException("Unrecognized primitive type!");
    }
    if (count < std::numeric_limits<std::int32_t>::min() || count > kMaxInt) {
        throw System::ArgumentOutOfRangeException("primitiveCount", std::to_string(primitiveCount),
                                                  "The requested primitive range is too large.");
    }
    return static_cast<int>(count);
}

void ValidateProfilePrimitiveCount(GraphicsProfile profile, int count)
{
    const int limit = profile == GraphicsProfile::Reach ? 65535 : 1048575;
    if (count > limit) {
        throw System::NotSupportedException(
            ProfileDiagnostic(profile, "supports a maximum of " + std::to_string(limit) + " primitives per draw call."));
    }
}

int ValidateUserVertexDeclaration(const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration)
{
    const int stride = declaration.getVertexStrideProperty();
    const auto& elements = declaration.GetVertexElements();
    if (elements.empty() || stride <= 0) {
        throw System::ArgumentException(
            "The VertexDeclaration must describe at least one element and a positive vertex stride.",
            "vertexDeclaration");
    }
    for (const auto& element : elements) {
        const int size = Microsoft::Xna::Framework::Graphics::VertexElementFormatSize(element.Format);
        if (size == 0 || element.Offset < 0 || std::int64_t{element.Offset} + size > stride) {
            throw System::ArgumentException("The VertexDeclaration contains an element outside its own vertex stride.",
                                            "vertexDeclaration");
        }
    }
    return stride;
}

void ValidateUserSourceRange(std::int64_t offset, std::int64_t count, std::int64_t elementSize, const char* offsetName,
                             const char* countName)
{
    if (offset < 0) {
        throw System::ArgumentOutOfRangeException(offsetName, "The offset must be within the valid range for this resource.");
    }
    if (count < 0) {
        throw System::ArgumentOutOfRangeException(countName, std::to_string(count), "This parameter must be non-negative.");
    }
    // offset + count stays below 2^32, so comparing by division needs no wider type.
    const std::int64_t elements = offset + count;
    if (elementSize > 0 && elements > kMaxInt / elementSize) {
        throw System::ArgumentOutOfRangeException(offsetName, std::to_string(offset),
                                                  "The requested source byte range is too large.");
    }
}

int ValidateUserPrimitiveArguments(const void* vertexData, int vertexOffset, PrimitiveType primitiveType,
                                   int primitiveCount, std::int64_t sourceSize, GraphicsProfile profile)
{
    if (vertexData == nullptr) {
        throw System::ArgumentNullException("vertexData", kNullMessage);
    }
    RequireAtLeastOnePrimitive(primitiveCount);
    ValidateProfilePrimitiveCount(profile, primitiveCount);
    const int count = CheckedPrimitiveElementCount(primitiveType, primitiveCount);
    ValidateUserSourceRange(vertexOffset, count, sourceSize, "vertexOffset", "primitiveCount");
    return count;
}

int ValidateUserIndexedArguments(const void* vertexData, int vertexOffset, int numVertices, const void* indexData,
                                 int indexOffset, PrimitiveType primitiveType, int primitiveCount,
                                 std::int64_t sourceSize, std::int64_t indexSize, GraphicsProfile profile)
{
    if (profile == GraphicsProfile::Reach && indexSize == 4) {
        throw System::NotSupportedException(ProfileDiagnostic(
            GraphicsProfile::Reach,
            "does not support 32 bit indices. Use IndexElementSize.SixteenBits or a type that has a size of two bytes."));
    }
    if (vertexData == nullptr) {
        throw System::ArgumentNullException("vertexData", kNullMessage);
    }
    if (indexData == nullptr) {
        throw System::ArgumentNullException("indexData", kNullMessage);
    }
    if (numVertices <= 0) {
        throw System::ArgumentOutOfRangeException(
            "numVertices", "When drawing indexed primitives, the number of vertices passed in must be greater than zero.");
    }
    RequireAtLeastOnePrimitive(primitiveCount);
    ValidateProfilePrimitiveCount(profile, primitiveCount);
    const int indexCount = CheckedPrimitiveElementCount(primitiveType, primitiveCount);
    ValidateUserSourceRange(vertexOffset, numVertices, sourceSize, "vertexOffset", "numVertices");
    ValidateUserSourceRange(indexOffset, indexCount, indexSize, "indexOffset", "primitiveCount");
    return indexCount;
}

void ValidateUserIndexValues(const void* indexData, int indexOffset, int indexCount, std::int64_t indexSize,
                             int numVertices)
{
    const auto* first = static_cast<const std::uint8_t*>(indexData) + std::int64_t{indexOffset} * indexSize;
    for (int i = 0; i < indexCount; ++i) {
        const std::uint32_t index = ReadIndex(first + std::int64_t{i} * indexSize, indexSize);
        if (index >= static_cast<std::uint32_t>(numVertices)) {
            throw System::ArgumentOutOfRangeException(
                "indexData", std::to_string(index),
                "Index " + std::to_string(index) + " at position " + std::to_string(indexOffset + i) +
                    " names a vertex outside the " + std::to_string(numVertices) + " vertices passed in.");
        }
    }
}

}  // namespace VRA::Internal::Graphics
