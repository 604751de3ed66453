#include "framework/graphics/IRenderTargetRenderer.h"

namespace VRA::Internal::Renderers {

int IRenderTargetRenderer::GetMultiSampleCount() const
{
    return 0;
}

int IRenderTargetRenderer::GetAppliedDepthStencilFormatEXT(int requested) const
{
    return requested;
}

bool IRenderTargetRenderer::HasRealDepthBuffer(bool requested) const
{
    return requested;
}

bool IRenderTargetRenderer::HasRealStencilBuffer(bool requested) const
{
    return HasRealDepthBuffer(requested);
}

}  // namespace VRA::Internal::Renderers
