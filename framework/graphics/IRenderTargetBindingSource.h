#pragma once

#include "framework/graphics/RenderTargetBindingDescriptor.h"

namespace Microsoft::Xna::Framework::Graphics {
class RenderTargetBinding;
}

namespace VRA::Internal::Graphics {

// A texture that can describe itself to the renderer as a bound colour target.
class IRenderTargetBindingSource {
public:
    virtual ~IRenderTargetBindingSource() = default;

    // Throws NotSupportedException for a binding the target cannot take.
    virtual VRA::Internal::Renderers::RenderTargetBindingDescriptor DescribeRenderTargetBindingEXT(
        const Microsoft::Xna::Framework::Graphics::RenderTargetBinding& binding) const = 0;
    // Whether the target really has a depth and a stencil attachment.
    virtual void QueryRealDepthStencilEXT(bool& hasDepth, bool& hasStencil) const = 0;
};

}  // namespace VRA::Internal::Graphics
