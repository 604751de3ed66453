#pragma once

#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/RenderTargetUsage.h"

namespace Microsoft::Xna::Framework::Graphics {

// What the device reads of any texture it can draw into.
class IRenderTarget {
public:
    virtual ~IRenderTarget() = default;

    virtual int getWidthProperty() const = 0;
    virtual int getHeightProperty() const = 0;
    virtual int getLevelCountProperty() const = 0;
    virtual RenderTargetUsage getRenderTargetUsageProperty() const = 0;
    virtual DepthFormat getDepthStencilFormatProperty() const = 0;
    virtual int getMultiSampleCountProperty() const = 0;
};

}  // namespace Microsoft::Xna::Framework::Graphics
