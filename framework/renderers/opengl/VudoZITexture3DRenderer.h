#pragma once

#include "framework/graphics/ITexture3DRenderer.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// The GL_TEXTURE_3D texture behind a Texture3D, uncompressed formats only.
// Every level has a full CPU copy: writes reach the copy only when GL took
// them, reads come from it, and a context loss re-uploads the copies.
class VudoZITexture3DRenderer final : public ITexture3DRenderer, public vudozi::RecoverableResource {
public:
    VudoZITexture3DRenderer(int width, int height, int depth, bool mipMap, int surfaceFormat,
        const std::shared_ptr<vudozi::ResourceRegistry>& registry,
        std::shared_ptr<VudoZITextureBindingState> bindingState);
    ~VudoZITexture3DRenderer() override;
    VudoZITexture3DRenderer(const VudoZITexture3DRenderer&) = delete;
    VudoZITexture3DRenderer& operator=(const VudoZITexture3DRenderer&) = delete;

    bool SetData(int level, int left, int top, int front, int width, int height, int depth, const void* data,
        int byteCount) override;
    bool SetDataBytesEXT(int level, int left, int top, int front, int width, int height, int depth, const void* data,
        int byteCount) override;
    bool GetData(int level, int left, int top, int front, int width, int height, int depth, void* out,
        int byteCount) const override;
    bool GetDataBytesEXT(int level, int left, int top, int front, int width, int height, int depth, void* out,
        int byteCount) const override;
    void BindGL(int unit) const override;
    void GetDimensionsEXT(int& width, int& height, int& depth) const override;
    int GetSurfaceFormatEXT() const override { return surfaceFormat_; }
    [[nodiscard]] int LevelCount() const noexcept { return levelCount_; }

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

private:
    struct Extent {
        int width;
        int height;
        int depth;
    };

    void CreateResources();
    [[nodiscard]] Extent LevelExtent(int level) const noexcept;
    [[nodiscard]] bool IsBox(int level, int left, int top, int front, int width, int height, int depth) const noexcept;
    [[nodiscard]] std::size_t LevelBytes(int level) const noexcept;

    VudoZITrackedTexture texture_;
    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    int levelCount_ = 1;
    int surfaceFormat_ = 0;
    int bytesPerTexel_ = 0;
    std::vector<std::vector<std::uint8_t>> levelCopies_;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
