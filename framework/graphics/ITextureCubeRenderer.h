#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace VRA::Internal::Renderers {

class ITextureCubeRenderer : public std::enable_shared_from_this<ITextureCubeRenderer> {
public:
    virtual ~ITextureCubeRenderer() = default;

    virtual bool SetData(int face, int level, int x, int y, int width, int height, const void* data, int byteCount) = 0;
    virtual bool SetCompressedDataEXT(
        int face, int level, int x, int y, int width, int height, const void* data, int byteCount);
    virtual bool GetCompressedDataEXT(
        int face, int level, int x, int y, int width, int height, void* out, int byteCount) const;
    virtual bool SetDataBytesEXT(int face, int level, int x, int y, int width, int height, const void* data, int byteCount);
    virtual bool GetData(int face, int level, int x, int y, int width, int height, void* out, int byteCount) const;
    virtual bool GetDataBytesEXT(int face, int level, int x, int y, int width, int height, void* out, int byteCount) const;
    virtual void BindGL(int unit) const;
    virtual void ShareCpuPixels(int face, std::shared_ptr<std::vector<std::uint8_t>> pixels);
    virtual int GetSizeEXT() const;
    virtual int GetSurfaceFormatEXT() const;
};

}  // namespace VRA::Internal::Renderers
