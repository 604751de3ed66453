#pragma once

#include "framework/graphics/IRenderTargetCubeRenderer.h"
#include "framework/renderers/opengl/VudoZIBoundTargetEXT.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <array>
#include <memory>
#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// The GL objects behind a cube render target, drawn one face at a time.
// Face data calls take and give rows top first; GL keeps them bottom-up.
// Refused data calls return false. Contents do not survive a context loss.
class VudoZIRenderTargetCubeRenderer final : public IRenderTargetCubeRenderer, public vudozi::RecoverableResource {
public:
    VudoZIRenderTargetCubeRenderer(int size, int depthFormat,
        const std::shared_ptr<vudozi::ResourceRegistry>& registry, std::weak_ptr<VudoZIBoundTargetEXT> boundTarget,
        bool mipMap, int multiSampleCount, int surfaceFormat, std::shared_ptr<VudoZITextureBindingState> bindingState);
    ~VudoZIRenderTargetCubeRenderer() override;
    VudoZIRenderTargetCubeRenderer(const VudoZIRenderTargetCubeRenderer&) = delete;
    VudoZIRenderTargetCubeRenderer& operator=(const VudoZIRenderTargetCubeRenderer&) = delete;

    bool SetData(int face, int level, int x, int y, int width, int height, const void* data, int byteCount) override;
    bool SetDataBytesEXT(
        int face, int level, int x, int y, int width, int height, const void* data, int byteCount) override;
    bool GetData(int face, int level, int x, int y, int width, int height, void* out, int byteCount) const override;
    bool GetDataBytesEXT(
        int face, int level, int x, int y, int width, int height, void* out, int byteCount) const override;
    void BindGL(int unit) const override;
    int GetSurfaceFormatEXT() const override { return surfaceFormat_; }
    int GetSize() const override { return size_; }
    void BindAsRenderTargetFace(int face) override;
    void UnbindAsRenderTarget() override;
    // Ends drawing into one face: resolve, mips, framebuffer 0.
    void UnbindMRTFace(int face);
    unsigned GetGLHandle() const override { return texture_.native_handle(); }
    int GetMultiSampleCount() const override { return multiSampleCount_; }
    int DepthBufferBitsEXT() const override { return depthFormat_ == 1 ? 16 : 24; }
    [[nodiscard]] int LevelCount() const noexcept { return levelCount_; }
    [[nodiscard]] int DepthFormat() const noexcept { return depthFormat_; }
    [[nodiscard]] int CurrentFace() const noexcept { return currentFace_; }

    void AttachColorToMRT(
        const vudozi::Framebuffer& framebuffer, metagl::FramebufferAttachment attachment, int face) const;
    void AttachDepthToMRT(const vudozi::Framebuffer& framebuffer) const;
    [[nodiscard]] std::string TraceNativeDetailEXT() const;

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

private:
    void CreateResources();
    void DestroyResources();
    void ResolveFaceEXT(int face) const;
    void DetachFromBindingEXT() noexcept;
    [[nodiscard]] int LevelSize(int level) const noexcept;
    [[nodiscard]] bool IsFaceRectangle(int face, int level, int x, int y, int width, int height) const noexcept;

    VudoZITrackedTexture texture_;
    vudozi::Framebuffer renderFramebuffer_;
    vudozi::Framebuffer resolveFramebuffer_;
    vudozi::Renderbuffer depthStencilBuffer_;
    std::array<vudozi::Renderbuffer, 6> faceMsaaColorBuffers_;
    int size_ = 0;
    int depthFormat_ = 0;
    int surfaceFormat_ = 0;
    int levelCount_ = 1;
    int multiSampleCount_ = 0;
    int requestedSamples_ = 0;
    int currentFace_ = 0;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    std::weak_ptr<VudoZIBoundTargetEXT> boundTarget_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
