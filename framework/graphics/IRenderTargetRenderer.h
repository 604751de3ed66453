#pragma once

#include "framework/graphics/ITextureRenderer.h"

namespace VRA::Internal::Renderers {

class IRenderTargetRenderer : public ITextureRenderer {
public:
    virtual void BindAsRenderTarget() = 0;
    virtual void UnbindAsRenderTarget() = 0;
    virtual unsigned GetColorGLHandle() const = 0;
    virtual int GetMultiSampleCount() const;
    virtual int GetAppliedDepthStencilFormatEXT(int requested) const;
    virtual bool HasRealDepthBuffer(bool requested) const;
    virtual int DepthBufferBitsEXT() const = 0;
    virtual bool HasRealStencilBuffer(bool requested) const;
};

}  // namespace VRA::Internal::Renderers
