#include "framework/graphics/GraphicsAdapter.h"

#include "framework/graphics/GraphicsRendererSelection.h"
#include "framework/graphics/GraphicsRendererRegistry.h"
#include "framework/graphics/SurfaceFormatRules.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformDisplays.h"
#include "framework/platform/PlatformException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>
#include <mutex>

namespace Microsoft::Xna::Framework::Graphics {

namespace {

using AdapterList = std::vector<std::unique_ptr<GraphicsAdapter>>;

constexpr std::int32_t kFallbackWidth = 800;
constexpr std::int32_t kFallbackHeight = 480;

std::recursive_mutex& AdapterCacheMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

AdapterList& Adapters()
{
    static AdapterList adapters;
    return adapters;
}

// The identity under which the adapter list keeps the Video subsystem pinned.
const void* VideoPinOwner()
{
    static const char token = 0;
    return &token;
}

bool& UseNullDeviceFlag()
{
    static bool flag = false;
    return flag;
}

bool& UseReferenceDeviceFlag()
{
    static bool flag = false;
    return flag;
}

void PinVideo()
{
    try {
        VRA::Platform::Detail::PinCurrentPlatformSubsystem(VideoPinOwner(), VRA::Platform::PlatformSubsystem::Video);
    } catch (const VRA::Platform::PlatformException&) {
        // Display queries fall back to 800x480 when the platform cannot answer.
    }
}

VRA::Platform::IPlatformDisplays* Displays()
{
    return VRA::Platform::GetCurrentPlatform()->GetDisplays();
}

const AdapterList& EnsureAdapters()
{
    std::lock_guard lock(AdapterCacheMutex());
    if (Adapters().empty()) {
        GraphicsAdapter::AdaptersChanged();
    } else if (Adapters().front()->getMonitorHandleProperty() != 0) {
        PinVideo();
    }
    return Adapters();
}

DisplayModeCollection FallbackModes()
{
    return DisplayModeCollection(std::vector<DisplayMode>{DisplayMode(kFallbackWidth, kFallbackHeight, SurfaceFormat::Color)});
}

void CheckProfile(GraphicsProfile profile)
{
    if (profile != GraphicsProfile::Reach && profile != GraphicsProfile::HiDef) {
        throw System::ArgumentOutOfRangeException("graphicsProfile");
    }
}

const VRA::Internal::Renderers::GraphicsRendererDescriptor& SelectedDescriptor()
{
    const auto type = VRA::GraphicsRendererSelection::IsLatched() ? VRA::GraphicsRendererSelection::GetActive()
                                                                  : VRA::GraphicsRendererSelection::GetSelected();
    const auto* descriptor = VRA::Internal::Renderers::GraphicsRendererRegistry::Find(type);
    if (descriptor == nullptr) {
        throw System::InvalidOperationException("GraphicsAdapter: selected renderer is not compiled in.");
    }
    return *descriptor;
}

bool IsDefaultRenderTargetFormat(SurfaceFormat format)
{
    const auto value = static_cast<std::int32_t>(format);
    return format == SurfaceFormat::Color || (value >= 9 && value <= 19);
}

std::int32_t ChooseMultiSampleCount(const VRA::Internal::Renderers::GraphicsRendererDescriptor& descriptor,
                                    SurfaceFormat format, std::int32_t count)
{
    return descriptor.clampMultiSampleCount ? descriptor.clampMultiSampleCount(format, count) : 0;
}

}  // namespace

GraphicsAdapter::GraphicsAdapter(std::uint32_t displayId, DisplayModeCollection modes, std::string deviceName,
                                 std::string description, std::int32_t vendorId, std::int32_t deviceId)
    : displayId_(displayId),
      supportedDisplayModes_(std::move(modes)),
      description_(std::move(description)),
      deviceName_(std::move(deviceName)),
      vendorId_(vendorId),
      deviceId_(deviceId)
{
}

std::string getDisplayName(const VRA::Platform::DisplayInfo& display, std::size_t index)
{
    if (!display.Name.empty()) {
        return display.Name;
    }
    return "Display " + std::to_string(index);
}

const std::vector<std::unique_ptr<GraphicsAdapter>>& GraphicsAdapter::getAdaptersProperty()
{
    return EnsureAdapters();
}

GraphicsAdapter* GraphicsAdapter::getDefaultAdapterProperty()
{
    const auto& adapters = EnsureAdapters();
    if (adapters.empty()) {
        throw System::InvalidOperationException("No graphics adapters are available.");
    }
    return adapters.front().get();
}

bool GraphicsAdapter::getIsDefaultAdapterProperty() const
{
    const auto& adapters = EnsureAdapters();
    return !adapters.empty() && adapters.front().get() == this;
}

void GraphicsAdapter::AdaptersChanged()
{
    std::lock_guard lock(AdapterCacheMutex());
    auto& adapters = Adapters();
    adapters.clear();
    PinVideo();

    std::vector<VRA::Platform::DisplayInfo> displays;
    if (auto* service = Displays()) {
        displays = service->GetDisplays();
    }
    if (displays.empty()) {
        VRA::Platform::Detail::UnpinCurrentPlatformSubsystem(VideoPinOwner());
        adapters.push_back(std::make_unique<GraphicsAdapter>(0, FallbackModes(), "\\\\.\\DISPLAY1", "Default Display", 0, 0));
        return;
    }
    for (std::size_t i = 0; i < displays.size(); ++i) {
        std::int32_t vendor = 0;
        std::int32_t device = 0;
        queryPciIds(vendor, device);
        adapters.push_back(std::make_unique<GraphicsAdapter>(displays[i].Id, queryDisplayModes(displays[i].Id),
                                                             "\\\\.\\DISPLAY" + std::to_string(i + 1),
                                                             getDisplayName(displays[i], i), vendor, device));
    }
}

DisplayModeCollection GraphicsAdapter::queryDisplayModes(std::uint32_t displayId)
{
    auto* service = Displays();
    if (service == nullptr || displayId == 0) {
        return FallbackModes();
    }
    // The platform lists the largest mode first; the collection runs from the smallest,
    // with one entry per size whatever the refresh rates.
    const auto platformModes = service->GetDisplayModes(displayId);
    std::vector<DisplayMode> modes;
    for (auto it = platformModes.rbegin(); it != platformModes.rend(); ++it) {
        const DisplayMode mode(it->Width, it->Height, SurfaceFormat::Color);
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) {
            modes.push_back(mode);
        }
    }
    if (modes.empty()) {
        modes.push_back(queryCurrentDisplayMode(displayId));
    }
    return DisplayModeCollection(std::move(modes));
}

DisplayMode GraphicsAdapter::queryCurrentDisplayMode(std::uint32_t displayId)
{
    auto* service = Displays();
    VRA::Platform::DisplayMode mode;
    if (service != nullptr && displayId != 0 && service->TryGetCurrentDisplayMode(displayId, mode) &&
        mode.Width > 0 && mode.Height > 0) {
        return DisplayMode(mode.Width, mode.Height, SurfaceFormat::Color);
    }
    return DisplayMode(kFallbackWidth, kFallbackHeight, SurfaceFormat::Color);
}

void GraphicsAdapter::queryPciIds(std::int32_t& vendor, std::int32_t& device)
{
    vendor = 0;
    device = 0;
}

std::uint32_t GraphicsAdapter::resolveDisplayId()
{
    auto* service = Displays();
    if (service == nullptr || displayId_ == 0) {
        return displayId_;
    }
    VRA::Platform::DisplayMode mode;
    if (service->TryGetCurrentDisplayMode(displayId_, mode)) {
        return displayId_;
    }
    // The platform renumbered its displays: find ours again by name.
    for (const auto& display : service->GetDisplays()) {
        if (display.Id != 0 && getDisplayName(display, 0) == description_) {
            displayId_ = display.Id;
            return displayId_;
        }
    }
    return 0;
}

DisplayMode GraphicsAdapter::getCurrentDisplayModeProperty()
{
    return queryCurrentDisplayMode(resolveDisplayId());
}

bool GraphicsAdapter::getIsWideScreenProperty()
{
    return IsWideScreenAspectRatioEXT(getCurrentDisplayModeProperty().getAspectRatioProperty());
}

bool GraphicsAdapter::IsProfileSupported(GraphicsProfile graphicsProfile) const
{
    CheckProfile(graphicsProfile);
    const auto& descriptor = SelectedDescriptor();
    return descriptor.isProfileSupported ? descriptor.isProfileSupported(graphicsProfile) : true;
}

bool GraphicsAdapter::QueryBackBufferFormat(GraphicsProfile graphicsProfile, SurfaceFormat format,
                                            DepthFormat depthFormat, std::int32_t multiSampleCount,
                                            SurfaceFormat& selectedFormat, DepthFormat& selectedDepthFormat,
                                            std::int32_t& selectedMultiSampleCount) const
{
    CheckProfile(graphicsProfile);
    const auto& descriptor = SelectedDescriptor();
    const bool formatAccepted = descriptor.isBackBufferFormatSupported && descriptor.isBackBufferFormatSupported(graphicsProfile, format);
    selectedFormat = formatAccepted ? format : SurfaceFormat::Color;
    selectedDepthFormat = descriptor.clampDepthFormat ? descriptor.clampDepthFormat(depthFormat) : depthFormat;
    selectedMultiSampleCount = ChooseMultiSampleCount(descriptor, selectedFormat, multiSampleCount);
    return selectedFormat == format && selectedDepthFormat == depthFormat && selectedMultiSampleCount == multiSampleCount;
}

bool GraphicsAdapter::QueryRenderTargetFormat(GraphicsProfile graphicsProfile, SurfaceFormat format,
                                              DepthFormat depthFormat, std::int32_t multiSampleCount,
                                              SurfaceFormat& selectedFormat, DepthFormat& selectedDepthFormat,
                                              std::int32_t& selectedMultiSampleCount) const
{
    CheckProfile(graphicsProfile);
    const auto& descriptor = SelectedDescriptor();
    bool passes = VRA::Internal::Graphics::IsRenderTargetFormatAllowedByProfile(graphicsProfile, format);
    if (passes) {
        passes = descriptor.isRenderTargetFormatSupported ? descriptor.isRenderTargetFormatSupported(graphicsProfile, format)
                                                    : IsDefaultRenderTargetFormat(format);
    }
    selectedFormat = passes ? format : SurfaceFormat::Color;
    selectedDepthFormat = depthFormat;
    selectedMultiSampleCount = ChooseMultiSampleCount(descriptor, selectedFormat, multiSampleCount);
    return selectedFormat == format && selectedMultiSampleCount == multiSampleCount;
}

const std::string& GraphicsAdapter::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Graphics.GraphicsAdapter";
    return name;
}

bool GraphicsAdapter::getUseNullDeviceProperty()
{
    return UseNullDeviceFlag();
}

void GraphicsAdapter::setUseNullDeviceProperty(bool value)
{
    UseNullDeviceFlag() = value;
}

bool GraphicsAdapter::getUseReferenceDeviceProperty()
{
    return UseReferenceDeviceFlag();
}

void GraphicsAdapter::setUseReferenceDeviceProperty(bool value)
{
    UseReferenceDeviceFlag() = value;
}

std::int32_t GraphicsAdapter::GetCurrentDeviceTypeEXT()
{
    if (UseNullDeviceFlag()) {
        return 2;
    }
    return UseReferenceDeviceFlag() ? 1 : 0;
}

std::optional<VRA::GraphicsRendererType> GraphicsAdapter::GetRequiredRendererEXT()
{
    if (UseNullDeviceFlag()) {
        return VRA::GraphicsRendererType::HEADLESS;
    }
    if (UseReferenceDeviceFlag()) {
        return VRA::GraphicsRendererType::SOFTWARE;
    }
    return std::nullopt;
}

}  // namespace Microsoft::Xna::Framework::Graphics
