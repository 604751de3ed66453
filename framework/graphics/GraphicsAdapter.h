#pragma once

#include "framework/graphics/GraphicsRendererType.h"
#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/DisplayMode.h"
#include "framework/graphics/DisplayModeCollection.h"
#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/SurfaceFormat.h"
#include "runtime/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VRA::Platform {
struct DisplayInfo;
}

namespace Microsoft::Xna::Framework::Graphics {

// One display of the platform. The process keeps one list of them, built from
// the platform's displays on first use; the first is the default adapter.
class GraphicsAdapter : public System::Object {
public:
    GraphicsAdapter(std::uint32_t displayId, DisplayModeCollection modes, std::string deviceName,
                    std::string description, std::int32_t vendorId, std::int32_t deviceId);

    const std::string& getDescriptionProperty() const { return description_; }
    const std::string& getDeviceNameProperty() const { return deviceName_; }
    std::int32_t getVendorIdProperty() const { return vendorId_; }
    std::int32_t getDeviceIdProperty() const { return deviceId_; }
    std::int32_t getSubSystemIdProperty() const { return 0; }
    std::int32_t getRevisionProperty() const { return 0; }
    std::uint32_t getMonitorHandleProperty() const { return displayId_; }
    const DisplayModeCollection& getSupportedDisplayModesProperty() const { return supportedDisplayModes_; }

    DisplayMode getCurrentDisplayModeProperty();
    bool getIsDefaultAdapterProperty() const;
    bool getIsWideScreenProperty();

    bool IsProfileSupported(GraphicsProfile graphicsProfile) const;
    bool QueryBackBufferFormat(GraphicsProfile graphicsProfile, SurfaceFormat format, DepthFormat depthFormat,
                               std::int32_t multiSampleCount, SurfaceFormat& selectedFormat,
                               DepthFormat& selectedDepthFormat, std::int32_t& selectedMultiSampleCount) const;
    bool QueryRenderTargetFormat(GraphicsProfile graphicsProfile, SurfaceFormat format, DepthFormat depthFormat,
                                 std::int32_t multiSampleCount, SurfaceFormat& selectedFormat,
                                 DepthFormat& selectedDepthFormat, std::int32_t& selectedMultiSampleCount) const;

    const std::string& GetTypeName() const override;

    static const std::vector<std::unique_ptr<GraphicsAdapter>>& getAdaptersProperty();
    static GraphicsAdapter* getDefaultAdapterProperty();
    // Rebuilds the list; earlier adapter objects are destroyed.
    static void AdaptersChanged();

    static bool getUseNullDeviceProperty();
    static void setUseNullDeviceProperty(bool value);
    static bool getUseReferenceDeviceProperty();
    static void setUseReferenceDeviceProperty(bool value);
    // 2 null device, 1 reference device, 0 hardware.
    static std::int32_t GetCurrentDeviceTypeEXT();
    static std::optional<VRA::GraphicsRendererType> GetRequiredRendererEXT();
    static bool IsWideScreenAspectRatioEXT(float aspect) { return aspect > 1.6f; }

private:
    static DisplayModeCollection queryDisplayModes(std::uint32_t displayId);
    static DisplayMode queryCurrentDisplayMode(std::uint32_t displayId);
    static void queryPciIds(std::int32_t& vendor, std::int32_t& device);
    std::uint32_t resolveDisplayId();

    std::uint32_t displayId_;
    DisplayModeCollection supportedDisplayModes_;
    std::string description_;
    std::string deviceName_;
    std::int32_t vendorId_;
    std::int32_t deviceId_;
};

// The display's name, or "Display " and the index when it has none.
std::string getDisplayName(const VRA::Platform::DisplayInfo& display, std::size_t index);

}  // namespace Microsoft::Xna::Framework::Graphics
