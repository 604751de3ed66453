#include "framework/graphics/IRenderTargetCubeRenderer.h"

namespace VRA::Internal::Renderers {

bool IRenderTargetCubeRenderer::SetData(int, int, int, int, int, int, const void*, int)
{
    return false;
}

int IRenderTargetCubeRenderer::GetAppliedDepthStencilFormatEXT(int requested) const
{
    return requested;
}

bool IRenderTargetCubeRenderer::HasRealDepthBuffer(bool requested) const
{
    return requested;
}

bool IRenderTargetCubeRenderer::HasRealStencilBuffer(bool requested) const
{
    return HasRealDepthBuffer(requested);
}

}  // namespace VRA::Internal::Renderers
