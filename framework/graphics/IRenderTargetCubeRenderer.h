#pragma once

#include "framework/graphics/ITextureCubeRenderer.h"

namespace VRA::Internal::Renderers {

class IRenderTargetCubeRenderer : public ITextureCubeRenderer {
public:
    // Render targets are filled by drawing; uploads are refused unless a
    // renderer offers them.
    bool SetData(int face, int level, int x, int y, int width, int height, const void* data, int byteCount) override;

    virtual int GetSize() const = 0;
    virtual void BindAsRenderTargetFace(int face) = 0;
    virtual void UnbindAsRenderTarget() = 0;
    virtual unsigned GetGLHandle() const = 0;
    virtual int GetMultiSampleCount() const = 0;
    virtual int GetAppliedDepthStencilFormatEXT(int requested) const;
    virtual bool HasRealDepthBuffer(bool requested) const;
    virtual int DepthBufferBitsEXT() const = 0;
    virtual bool HasRealStencilBuffer(bool requested) const;
};

}  // namespace VRA::Internal::Renderers
