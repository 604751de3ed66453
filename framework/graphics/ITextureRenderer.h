#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers {

class ITextureRenderer : public std::enable_shared_from_this<ITextureRenderer> {
public:
    virtual ~ITextureRenderer() = default;

    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void UpdatePixels(const std::uint8_t* pixels, int rowPitch);
    // byteCount is the length of `pixels`; a renderer refuses a buffer shorter
    // than the level.
    virtual void UpdatePixelsLevel(int level, const std::uint8_t* pixels, int width, int height,
                                   std::size_t byteCount);
    virtual bool HasDefinedMipLevel(int level) const;
    virtual int GetSurfaceFormatEXT() const;
    virtual void BindGL(int unit) const;
    // The CPU copy of level 0, kept for read-back and context-loss recovery.
    virtual void ShareCpuPixels(std::shared_ptr<std::vector<std::uint8_t>> pixels);
    virtual bool GetData(int level, int x, int y, int width, int height, void* out, int byteCount) const;
};

}  // namespace VRA::Internal::Renderers
