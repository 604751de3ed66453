#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace VRA::Internal::Renderers::VudoZI {

// XNA enumeration codes to GL tokens. Codes outside an enumeration take its
// XNA default (Always, Keep, One, Add), so bad input never reaches GL.
[[nodiscard]] metagl::CompareFunc GlCompareFunction(int xnaCompareFunction) noexcept;
[[nodiscard]] metagl::StencilOp GlStencilOperation(int xnaStencilOperation) noexcept;
[[nodiscard]] metagl::BlendFactor GlBlendFactor(int xnaBlend) noexcept;
[[nodiscard]] metagl::BlendEquation GlBlendEquation(int xnaBlendFunction) noexcept;

}  // namespace VRA::Internal::Renderers::VudoZI
