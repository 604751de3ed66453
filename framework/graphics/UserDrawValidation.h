#pragma once

#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/PrimitiveType.h"

#include <cstdint>

namespace Microsoft::Xna::Framework::Graphics {
class VertexDeclaration;
}

// Argument checks shared by the draws from bound buffers and from user memory.
namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::GraphicsProfile;
using Microsoft::Xna::Framework::Graphics::PrimitiveType;

// The vertices or indices a run of primitives consumes.
int CheckedPrimitiveElementCount(PrimitiveType primitiveType, int primitiveCount);

// Refuses more primitives (or instances) than one draw may carry on the profile.
void ValidateProfilePrimitiveCount(GraphicsProfile profile, int count);

// Returns the declaration's vertex stride once every element fits inside it.
int ValidateUserVertexDeclaration(const Microsoft::Xna::Framework::Graphics::VertexDeclaration& declaration);

void ValidateUserSourceRange(std::int64_t offset, std::int64_t count, std::int64_t elementSize, const char* offsetName,
                             const char* countName);

// Returns the number of vertices the draw reads.
int ValidateUserPrimitiveArguments(const void* vertexData, int vertexOffset, PrimitiveType primitiveType,
                                   int primitiveCount, std::int64_t sourceSize, GraphicsProfile profile);

// Returns the number of indices the draw reads.
int ValidateUserIndexedArguments(const void* vertexData, int vertexOffset, int numVertices, const void* indexData,
                                 int indexOffset, PrimitiveType primitiveType, int primitiveCount,
                                 std::int64_t sourceSize, std::int64_t indexSize, GraphicsProfile profile);

// Every index must name one of the numVertices vertices passed in, so that no
// draw reads past the uploaded vertices.
void ValidateUserIndexValues(const void* indexData, int indexOffset, int indexCount, std::int64_t indexSize,
                             int numVertices);

}  // namespace VRA::Internal::Graphics
