#pragma once

#include "framework/graphics/IRenderTargetRenderer.h"
#include "framework/renderers/opengl/VudoZIBoundTargetEXT.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <memory>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// The GL objects behind a RenderTarget2D: the sampled texture, the
// framebuffer draws go into, optional depth-stencil storage and, when
// multisampled, the multisample colour storage and a resolve framebuffer.
// GL keeps the rows bottom-up; uploads take and reads give them top first.
// Contents do not survive a context loss.
class VudoZIRenderTargetRenderer final : public IRenderTargetRenderer, public vudozi::RecoverableResource {
public:
    VudoZIRenderTargetRenderer(int width, int height, int depthFormat,
        const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::weak_ptr<VudoZIBoundTargetEXT> boundTarget,
        bool mipMap, int multiSampleCount, int surfaceFormat, std::shared_ptr<VudoZITextureBindingState> bindingState);
    ~VudoZIRenderTargetRenderer() override;
    VudoZIRenderTargetRenderer(const VudoZIRenderTargetRenderer&) = delete;
    VudoZIRenderTargetRenderer& operator=(const VudoZIRenderTargetRenderer&) = delete;

    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    int GetSurfaceFormatEXT() const override { return surfaceFormat_; }
    int GetMultiSampleCount() const override { return multiSampleCount_; }
    [[nodiscard]] int LevelCount() const noexcept { return levelCount_; }
    [[nodiscard]] int DepthFormat() const noexcept { return depthFormat_; }

    // Whole levels, rows top first; stride 0 or less means tight rows.
    void UpdatePixels(const std::uint8_t* pixels, int stride) override;
    void UpdatePixelsLevel(
        int level, const std::uint8_t* pixels, int width, int height, std::size_t byteCount) override;
    void UploadPixelsLevel(int level, const std::uint8_t* pixels, int width, int height, int stride);
    bool HasDefinedMipLevel(int level) const override;
    void BindGL(int unit) const override;
    // Rows top first in the storage's client layout; throws on bad arguments
    // and on a GL refusal.
    bool GetData(int level, int x, int y, int width, int height, void* destination, int byteCount) const override;

    void BindAsRenderTarget() override;
    // Resolves multisampled storage and regenerates mips, then binds framebuffer 0.
    void UnbindAsRenderTarget() override;
    void ResolveColorEXT() const;
    unsigned GetColorGLHandle() const override { return texture_.native_handle(); }
    bool HasRealDepthBuffer(bool requested) const override { return requested && depthFormat_ != 0; }
    int DepthBufferBitsEXT() const override { return depthFormat_ == 1 ? 16 : 24; }

    void AttachColorToMRT(const vudozi::Framebuffer& framebuffer, metagl::FramebufferAttachment attachment) const;
    void AttachDepthToMRT(const vudozi::Framebuffer& framebuffer) const;
    [[nodiscard]] std::string TraceNativeDetailEXT() const;

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

private:
    void CreateResources();
    void DestroyResources();
    void DetachFromBindingEXT() noexcept;
    [[nodiscard]] int LevelWidth(int level) const noexcept;
    [[nodiscard]] int LevelHeight(int level) const noexcept;

    vudozi::Framebuffer renderFramebuffer_;
    vudozi::Framebuffer resolveFramebuffer_;
    VudoZITrackedTexture texture_;
    vudozi::Renderbuffer depthStencilBuffer_;
    vudozi::Renderbuffer msaaColorBuffer_;
    int width_ = 0;
    int height_ = 0;
    int depthFormat_ = 0;
    int surfaceFormat_ = 0;
    int levelCount_ = 1;
    int multiSampleCount_ = 0;
    int requestedSamples_ = 0;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    std::weak_ptr<VudoZIBoundTargetEXT> boundTarget_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
