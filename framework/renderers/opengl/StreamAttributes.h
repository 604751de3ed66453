#pragma once

#include "framework/graphics/GpuDrawParams.h"
#include "framework/renderers/opengl/VudoZIVertexBufferRenderer.h"
#include "framework/renderers/opengl/vudozi/VertexArray.h"

#include <cstdint>

namespace VRA::Internal::Renderers::VudoZI {

// Points count attributes from firstAttribute on at the buffer's first count
// declaration elements, vertexOffset vertices in. The caller has bound vao.
// Throws InvalidOperationException when the declaration is shorter than count
// or the attributes would pass the sixteenth.
void ConfigureDeclarationAttributes(const vudozi::VertexArray& vao, const VudoZIVertexBufferRenderer& buffer,
    unsigned firstAttribute, int vertexOffset, unsigned divisor, std::uint64_t count);

// The stream's buffer when this renderer made it, else null.
[[nodiscard]] const VudoZIVertexBufferRenderer* StreamVertexBuffer(const GpuVertexStream& stream) noexcept;

// Lays the draw's per-vertex streams out one after another in the bound vao;
// instance streams are left to the instanced draw. False when a per-vertex
// stream has no buffer of this renderer or no declaration.
[[nodiscard]] bool ConfigureMultiStreamAttributes(const vudozi::VertexArray& vao, const GpuDrawParams& params);

}  // namespace VRA::Internal::Renderers::VudoZI
