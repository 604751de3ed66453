#pragma once

#include <memory>

namespace VRA::Internal::Renderers {

class ITexture3DRenderer : public std::enable_shared_from_this<ITexture3DRenderer> {
public:
    virtual ~ITexture3DRenderer() = default;

    virtual bool SetData(
        int level, int left, int top, int front, int width, int height, int depth, const void* data, int byteCount) = 0;
    virtual bool SetDataBytesEXT(
        int level, int left, int top, int front, int width, int height, int depth, const void* data, int byteCount);
    virtual bool GetData(
        int level, int left, int top, int front, int width, int height, int depth, void* out, int byteCount) const;
    virtual bool GetDataBytesEXT(
        int level, int left, int top, int front, int width, int height, int depth, void* out, int byteCount) const;
    virtual void BindGL(int unit) const;
    virtual void GetDimensionsEXT(int& width, int& height, int& depth) const;
    virtual int GetSurfaceFormatEXT() const;
};

}  // namespace VRA::Internal::Renderers
