#pragma once

// Source rewrites made when a vertex and pixel shader are linked together:
// centroid defines for the varyings the pixel shader reads with centroid,
// and constant values for pixel inputs the vertex shader never writes.

#include "framework/shader_translator/Allocator.h"
#include "framework/shader_translator/vrashader.h"

namespace VRA::Shader::Gl {

enum class SourcePatch { Unchanged, Patched, OutOfMemory };

// On Patched, *source is a NUL-terminated text from allocator for the caller to free.
SourcePatch centroidVertexSource(const AllocatorPair& allocator, const VRASHADER_parseData& vertex,
                                 const VRASHADER_parseData& pixel, char** source);
SourcePatch fedPixelSource(const AllocatorPair& allocator, const VRASHADER_parseData& vertex,
                           const VRASHADER_parseData& pixel, char** source);

}  // namespace VRA::Shader::Gl
