#pragma once

#include "framework/graphics/ITextureRenderer.h"
#include "framework/graphics/ImageData.h"
#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/vudozi/RecoverableResource.h"
#include "framework/renderers/opengl/vudozi/ResourceRegistry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers::VudoZI {

// The GL_TEXTURE_2D texture behind a Texture2D. Keeps what a context loss
// would take: level 0 through the owner's shared CPU pixels, copies of the
// other levels, and every DXT level's blocks (which also serve block reads).
// DXT goes up as S3TC blocks where the context takes them, else decoded.
// Uploads GL refuses raise std::runtime_error naming the GL error; buffers
// shorter than the level they claim raise std::invalid_argument.
class VudoZITextureRenderer final : public ITextureRenderer, public vudozi::RecoverableResource {
public:
    VudoZITextureRenderer(const Graphics::ImageData& image, const std::shared_ptr<vudozi::ResourceRegistry>& registry,
        std::shared_ptr<VudoZITextureBindingState> bindingState);
    ~VudoZITextureRenderer() override;
    VudoZITextureRenderer(const VudoZITextureRenderer&) = delete;
    VudoZITextureRenderer& operator=(const VudoZITextureRenderer&) = delete;

    int GetWidth() const override { return width_; }
    int GetHeight() const override { return height_; }
    int GetSurfaceFormatEXT() const override { return surfaceFormat_; }
    [[nodiscard]] int LevelCount() const noexcept { return levelCount_; }

    // rowPitch is the caller's stride between rows; 0 or less means tight
    // rows, which the caller then guarantees for the whole level.
    void UpdatePixels(const std::uint8_t* pixels, int rowPitch) override;
    // byteCount must cover width x height texels (for DXT the level's blocks).
    void UpdatePixelsLevel(
        int level, const std::uint8_t* pixels, int width, int height, std::size_t byteCount) override;
    // UpdatePixels with the caller's buffer length, checked before GL sees it.
    void UpdatePixelsBytes(const std::uint8_t* pixels, std::size_t byteCount);

    bool HasDefinedMipLevel(int level) const override;
    void BindGL(int unit) const override;
    void ShareCpuPixels(std::shared_ptr<std::vector<std::uint8_t>> pixels) override;
    // DXT block reads from the kept block copies; false for every refusal.
    bool GetData(int level, int x, int y, int width, int height, void* destination, int byteCount) const override;

    void release_gl_handle_only() override;
    void recreate_gl_resource() override;

    // True for render targets, whose rows GL fills bottom-up.
    [[nodiscard]] static bool SampledRowOrderIsBottomUp(const ITextureRenderer* texture) noexcept;
    [[nodiscard]] unsigned NativeHandle() const noexcept { return texture_.native_handle(); }

private:
    [[nodiscard]] int LevelWidth(int level) const noexcept;
    [[nodiscard]] int LevelHeight(int level) const noexcept;
    [[nodiscard]] std::size_t SourceLevelBytes(int width, int height) const noexcept;
    void UploadLevel(int level, int width, int height, const void* data);
    void UploadDxtLevel(int level, int width, int height, const void* data);
    void UploadUncompressedLevel(int level, int width, int height, const void* data);
    void AllocateDeclaredLevels();
    void SetMaxLevel() const;
    void RequireAccepted(const char* operation, int level) const;

    VudoZITrackedTexture texture_;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<std::vector<std::uint8_t>> cpuPixels_;
    std::vector<std::vector<std::uint8_t>> mipCopies_;
    std::vector<std::vector<std::uint8_t>> dxtLevels_;
    std::weak_ptr<vudozi::ResourceRegistry> registry_;
    int surfaceFormat_ = 0;
    int levelCount_ = 1;
};

}  // namespace VRA::Internal::Renderers::VudoZI
