#pragma once

#include "framework/graphics/ITextureCubeRenderer.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// The cube map behind a TextureCube. Every face level has a full CPU copy
// (texels, or DXT blocks): writes go to GL first and into the copy only when
// GL took them, reads come from the copy, and a context loss is recovered by
// uploading the copies again. Refused calls return false and change nothing.
class VudoZITextureCubeRenderer final : public ITextureCubeRenderer, public vudozi::RecoverableResource {
public:
    VudoZITextureCubeRenderer(int size, bool mipMap, int surfaceFormat,
        const std::shared_ptr<vudozi::ResourceRegistry>& registry,
        std::shared_ptr<VudoZITextureBindingState> bindingState);
    ~VudoZITextureCubeRenderer() override;
    VudoZITextureCubeRenderer(const VudoZITextureCubeRenderer&) = delete;
    VudoZITextureCubeRenderer& operator=(const VudoZITextureCubeRenderer&) = delete;

    bool SetData(int face, int level, int x, int y, int width, int height, const void* data, int byteCount) override;
    bool SetCompressedDataEXT(
        int face, int level, int x, int y, int width, int height, const void* data, int byteCount) override;
    bool GetCompressedDataEXT(
        int face, int level, int x, int y, int width, int height, void* out, int byteCount) const override;
    bool SetDataBytesEXT(
        int face, int level, int x, int y, int width, int height, const void* data, int byteCount) override;
    // RGBA8 texels: decoded from the blocks for DXT, the bytes for Color.
    bool GetData(int face, int level, int x, int y, int width, int height, void* out, int byteCount) const override;
    bool GetDataBytesEXT(
        int face, int level, int x, int y, int width, int height, void* out, int byteCount) const override;
    void BindGL(int unit) const override;
    void ShareCpuPixels(int face, std::shared_ptr<std::vector<std::uint8_t>> pixels) override;
    int GetSizeEXT() const override { return size_; }
    int GetSurfaceFormatEXT() const override { return surfaceFormat_; }
    [[nodiscard]] int LevelCount() const noexcept { return levelCount_; }

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

private:
    void CreateResources();
    [[nodiscard]] int LevelSize(int level) const noexcept;
    [[nodiscard]] std::size_t CopyIndex(int face, int level) const noexcept;
    [[nodiscard]] bool IsTexelRectangle(int face, int level, int x, int y, int width, int height) const noexcept;
    [[nodiscard]] std::size_t LevelTexelBytes(int level) const noexcept;
    void UploadDxtFaceLevel(int face, int level);

    VudoZITrackedTexture texture_;
    int size_ = 0;
    int surfaceFormat_ = 0;
    int levelCount_ = 1;
    int bytesPerTexel_ = 0;
    std::vector<std::vector<std::uint8_t>> dxtCopies_;
    std::vector<std::vector<std::uint8_t>> texelCopies_;
    std::array<std::shared_ptr<std::vector<std::uint8_t>>, 6> facePixels_;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
