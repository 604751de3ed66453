#pragma once

#include "framework/graphics/DisplayOrientation.h"
#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/PresentInterval.h"
#include "framework/graphics/RenderTargetUsage.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/math/Rectangle.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>

namespace Microsoft::Xna::Framework::Graphics {

// The back buffer and its window. Setters store values unchecked: the device
// validates what it uses.
class PresentationParameters : public System::Object {
public:
    PresentationParameters() = default;

    static PresentationParameters CreateWindowedEXT(int width, int height);

    SurfaceFormat getBackBufferFormatProperty() const { return backBufferFormat_; }
    void setBackBufferFormatProperty(SurfaceFormat value) { backBufferFormat_ = value; }
    int getBackBufferHeightProperty() const { return backBufferHeight_; }
    void setBackBufferHeightProperty(int value) { backBufferHeight_ = value; }
    int getBackBufferWidthProperty() const { return backBufferWidth_; }
    void setBackBufferWidthProperty(int value) { backBufferWidth_ = value; }
    std::uint64_t getDeviceWindowHandleProperty() const { return deviceWindowHandle_; }
    void setDeviceWindowHandleProperty(std::uint64_t value) { deviceWindowHandle_ = value; }
    bool getHeadlessEXTProperty() const { return headlessEXT_; }
    void setHeadlessEXTProperty(bool value) { headlessEXT_ = value; }
    DepthFormat getDepthStencilFormatProperty() const { return depthStencilFormat_; }
    void setDepthStencilFormatProperty(DepthFormat value) { depthStencilFormat_ = value; }
    bool getIsFullScreenProperty() const { return isFullScreen_; }
    void setIsFullScreenProperty(bool value) { isFullScreen_ = value; }
    int getMultiSampleCountProperty() const { return multiSampleCount_; }
    void setMultiSampleCountProperty(int value) { multiSampleCount_ = value; }
    PresentInterval getPresentationIntervalProperty() const { return presentationInterval_; }
    void setPresentationIntervalProperty(PresentInterval value) { presentationInterval_ = value; }
    DisplayOrientation getDisplayOrientationProperty() const { return displayOrientation_; }
    void setDisplayOrientationProperty(DisplayOrientation value) { displayOrientation_ = value; }
    RenderTargetUsage getRenderTargetUsageProperty() const { return renderTargetUsage_; }
    void setRenderTargetUsageProperty(RenderTargetUsage value) { renderTargetUsage_ = value; }

    Rectangle getBoundsProperty() const { return Rectangle(0, 0, backBufferWidth_, backBufferHeight_); }

    PresentationParameters Clone() const { return *this; }

    const std::string& GetTypeName() const override;

private:
    SurfaceFormat backBufferFormat_ = SurfaceFormat::Color;
    int backBufferHeight_ = 0;
    int backBufferWidth_ = 0;
    std::uint64_t deviceWindowHandle_ = 0;
    bool headlessEXT_ = false;
    DepthFormat depthStencilFormat_ = DepthFormat::None;
    bool isFullScreen_ = true;
    int multiSampleCount_ = 0;
    PresentInterval presentationInterval_ = PresentInterval::Default;
    DisplayOrientation displayOrientation_ = DisplayOrientation::Default;
    RenderTargetUsage renderTargetUsage_ = RenderTargetUsage::DiscardContents;
};

}  // namespace Microsoft::Xna::Framework::Graphics
