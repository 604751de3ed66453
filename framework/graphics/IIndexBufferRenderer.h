#pragma once

#include "framework/graphics/SetDataOptions.h"

namespace VRA::Internal::Renderers {

class IIndexBufferRenderer {
public:
    virtual ~IIndexBufferRenderer() = default;

    virtual void SetData16(const void* data, int indexCount) = 0;
    virtual void SetData32(const void* data, int indexCount) = 0;
    virtual void SetData16WithOptions(
        const void* data, int indexCount, Microsoft::Xna::Framework::Graphics::SetDataOptions options);
    virtual void SetData32WithOptions(
        const void* data, int indexCount, Microsoft::Xna::Framework::Graphics::SetDataOptions options);
    virtual int GetIndexCount() const = 0;
    virtual bool IsThirtyTwoBit() const = 0;
};

}  // namespace VRA::Internal::Renderers
