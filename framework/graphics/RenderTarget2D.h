#pragma once

#include "framework/graphics/ContentLossFlag.h"
#include "framework/graphics/IContentLosable.h"
#include "framework/graphics/IRenderTarget.h"
#include "framework/graphics/IRenderTargetBindingSource.h"
#include "framework/graphics/Texture2D.h"

namespace VRA::Internal::Renderers {
class IRenderTargetRenderer;
}

namespace Microsoft::Xna::Framework::Graphics {

// A 2D texture the device can draw into and then sample. Its contents live
// only in the renderer object and go with the GL context.
class RenderTarget2D : public Texture2D,
                       public IRenderTarget,
                       public VRA::Internal::Graphics::IContentLosable,
                       public VRA::Internal::Graphics::IRenderTargetBindingSource {
public:
    using IRenderTargetRenderer = VRA::Internal::Renderers::IRenderTargetRenderer;

    // A format the profile does not allow, or the renderer has no opinion on,
    // becomes Color; one the renderer classifies as not renderable throws.
    RenderTarget2D(GraphicsDevice& device, int width, int height, bool mipMap, SurfaceFormat preferredFormat,
                   DepthFormat preferredDepthFormat, int preferredMultiSampleCount, RenderTargetUsage usage);
    // No mipmaps, Color, no depth buffer, no multisampling, DiscardContents.
    RenderTarget2D(GraphicsDevice& device, int width, int height);
    RenderTarget2D(RenderTarget2D&& other) noexcept;
    // Refuses to overwrite a target that is bound on its device.
    RenderTarget2D& operator=(RenderTarget2D&& other);
    RenderTarget2D(const RenderTarget2D&) = delete;
    RenderTarget2D& operator=(const RenderTarget2D&) = delete;
    ~RenderTarget2D() override;

    const std::string& GetTypeName() const override;
    // Refuses while the target is bound on a live device; from the destructor it unbinds instead.
    void Dispose(bool disposing) override;
    using Texture2D::Dispose;

    int getWidthProperty() const override { return Texture2D::getWidthProperty(); }
    int getHeightProperty() const override { return Texture2D::getHeightProperty(); }
    int getLevelCountProperty() const override { return Texture2D::getLevelCountProperty(); }
    RenderTargetUsage getRenderTargetUsageProperty() const override { return usage_; }
    DepthFormat getDepthStencilFormatProperty() const override { return depthStencilFormat_; }
    int getMultiSampleCountProperty() const override { return multiSampleCount_; }

    // Also true once the device is gone, disposed or not Normal.
    bool getIsContentLostProperty() const { return contentLost_.IsLost(*this); }
    void NotifyContentLostEXT() override { contentLost_.Notify(this, ContentLost); }
    void ClearContentLostEXT() override { contentLost_.Clear(); }

    // Null when the renderer cannot make render targets, and once disposed.
    IRenderTargetRenderer* GetRenderTargetRenderer() const;
    VRA::Internal::Renderers::RenderTargetBindingDescriptor DescribeRenderTargetBindingEXT(
        const RenderTargetBinding& binding) const override;
    void QueryRealDepthStencilEXT(bool& hasDepth, bool& hasStencil) const override;

    System::EventHandler<System::EventArgs> ContentLost;

private:
    struct Creation;
    RenderTarget2D(GraphicsDevice& device, int width, int height, Creation creation, DepthFormat preferredDepthFormat,
                   int preferredMultiSampleCount, RenderTargetUsage usage);
    static Creation Create(GraphicsDevice& device, int width, int height, bool mipMap, SurfaceFormat preferredFormat,
                           DepthFormat preferredDepthFormat, int preferredMultiSampleCount, RenderTargetUsage usage);
    bool isBoundOnLiveDevice() const;

    ContentLossFlag contentLost_;
    int multiSampleCount_ = 0;
    DepthFormat depthStencilFormat_ = DepthFormat::None;
    RenderTargetUsage usage_ = RenderTargetUsage::DiscardContents;
};

}  // namespace Microsoft::Xna::Framework::Graphics
