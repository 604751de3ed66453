#include "framework/app/GraphicsDeviceManager.h"

#include "framework/app/DeviceRanking.h"
#include "framework/app/Game.h"
#include "framework/app/ProjectGraphicsProfile.h"
#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/NoSuitableGraphicsDeviceException.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformSystemInfo.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/InvalidOperationException.h"

#include <algorithm>

namespace Microsoft::Xna::Framework {

namespace {

bool IsMobilePlatform()
{
    auto* systemInfo = VRA::Platform::GetCurrentPlatform()->GetSystemInfo();
    if (!systemInfo) {
        return false;
    }
    const std::string name = systemInfo->GetPlatformName();
    return name == "iOS" || name == "Android";
}

void CheckBackBufferSize(std::int32_t value)
{
    if (value <= 0) {
        throw System::ArgumentOutOfRangeException("value", "BackBufferWidth and BackBufferHeight must be greater than zero.");
    }
}

}  // namespace

GraphicsDeviceManager::GraphicsDeviceManager() : graphicsProfile_(VRA::GetProjectGraphicsProfileEXT())
{
}

GraphicsDeviceManager::GraphicsDeviceManager(Game* game)
    : mobilePlatform_(IsMobilePlatform()), graphicsProfile_(VRA::GetProjectGraphicsProfileEXT())
{
    if (!game) {
        throw System::ArgumentNullException("game", "Game cannot be null.");
    }
    if (game->getServicesProperty().GetService<IGraphicsDeviceManager>()) {
        throw System::ArgumentException(
            "A graphics device manager is already registered.  The graphics device manager cannot be changed once it "
            "is set.");
    }
    game_ = game;
    device_ = &game->getGraphicsDeviceProperty();
    game_->getWindowProperty().SetLogicalSizeProviderEXT([game](int& width, int& height) {
        return game->getGraphicsDeviceProperty().GetLogicalSizeEXT(width, height);
    });
    registerServices();
    game_->getWindowProperty().setKeyboardOrientationChangedInternal([this] { onKeyboardOrientationChanged(); });
}

// The game owns every device: a manager that goes away unhooks itself and
// leaves the device alone.
GraphicsDeviceManager::~GraphicsDeviceManager()
{
    if (!disposed_) {
        if (game_) {
            game_->getWindowProperty().setKeyboardOrientationChangedInternal(nullptr);
        }
        unregisterServices(true);
        releaseFrame();
        unsubscribeDeviceEvents();
    } else if (game_ && game_->getServicesProperty().GetService<IGraphicsDeviceManager>() == this) {
        game_->getServicesProperty().RemoveService(typeid(IGraphicsDeviceManager));
    }
}

const std::string& GraphicsDeviceManager::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.GraphicsDeviceManager";
    return name;
}

// --- Preferences ---

void GraphicsDeviceManager::setGraphicsProfileProperty(Graphics::GraphicsProfile value)
{
    graphicsProfile_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setIsFullScreenProperty(bool value)
{
    isFullScreen_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setPreferMultiSamplingProperty(bool value)
{
    preferMultiSampling_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setPreferredBackBufferFormatProperty(Graphics::SurfaceFormat value)
{
    preferredBackBufferFormat_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setPreferredBackBufferHeightProperty(std::int32_t value)
{
    CheckBackBufferSize(value);
    preferredBackBufferHeight_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setPreferredBackBufferWidthProperty(std::int32_t value)
{
    CheckBackBufferSize(value);
    preferredBackBufferWidth_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setPreferredDepthStencilFormatProperty(Graphics::DepthFormat value)
{
    preferredDepthStencilFormat_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setSynchronizeWithVerticalRetraceProperty(bool value)
{
    synchronizeWithVerticalRetrace_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setSupportedOrientationsProperty(DisplayOrientation value)
{
    supportedOrientations_ = value;
    markPreferencesChanged();
}

void GraphicsDeviceManager::setPreferredPresentationModeProperty(VRA::PresentationMode value)
{
    preferredPresentationMode_ = value;
    markPreferencesChanged();
}

bool GraphicsDeviceManager::emulatesKeyboardOrientation() const
{
    return game_ && game_->getWindowProperty().getKeyboardOrientationEmulationEnabledEXT();
}

bool GraphicsDeviceManager::supportsOrientations() const
{
    return mobilePlatform_ || emulatesKeyboardOrientation();
}

// --- Describing, ranking and creating devices ---

void GraphicsDeviceManager::INTERNAL_CreateGraphicsDeviceInformation(GraphicsDeviceInformation& info) const
{
    const std::int32_t width = preferredBackBufferWidth_;
    const std::int32_t height = preferredBackBufferHeight_;
    auto& parameters = info.getPresentationParametersProperty();
    if (game_) {
        GameWindow& window = game_->getWindowProperty();
        if (emulatesKeyboardOrientation()) {
            parameters.setDisplayOrientationProperty(window.selectKeyboardOrientation(supportedOrientations_, width, height));
        } else if (mobilePlatform_) {
            parameters.setDisplayOrientationProperty(window.selectDeviceOrientation(supportedOrientations_, width, height));
        } else if (window.isPlatformOrientationRefreshPendingInternal()) {
            parameters.setDisplayOrientationProperty(DisplayOrientation::Default);
        }
    }
    if (supportsOrientations()) {
        const std::int32_t larger = std::max(width, height);
        const std::int32_t smaller = std::min(width, height);
        const bool portrait = parameters.getDisplayOrientationProperty() == DisplayOrientation::Portrait;
        parameters.setBackBufferWidthProperty(portrait ? smaller : larger);
        parameters.setBackBufferHeightProperty(portrait ? larger : smaller);
    } else {
        parameters.setBackBufferWidthProperty(width);
        parameters.setBackBufferHeightProperty(height);
    }
    parameters.setBackBufferFormatProperty(preferredBackBufferFormat_);
    parameters.setDepthStencilFormatProperty(preferredDepthStencilFormat_);
    parameters.setIsFullScreenProperty(isFullScreen_);
    parameters.setPresentationIntervalProperty(synchronizeWithVerticalRetrace_ ? Graphics::PresentInterval::One
                                                                               : Graphics::PresentInterval::Immediate);
    if (!preferMultiSampling_) {
        parameters.setMultiSampleCountProperty(0);
    } else if (parameters.getMultiSampleCountProperty() == 0) {
        parameters.setMultiSampleCountProperty(8);
    }
    info.setGraphicsProfileProperty(graphicsProfile_);
}

GraphicsDeviceInformation GraphicsDeviceManager::FindBestDevice(bool)
{
    GraphicsDeviceInformation info;
    info.setAdapterProperty(Graphics::GraphicsAdapter::getDefaultAdapterProperty());
    Graphics::PresentationParameters parameters;
    if (game_) {
        parameters.setDeviceWindowHandleProperty(game_->getWindowProperty().getHandleProperty());
    }
    info.setPresentationParametersProperty(parameters);
    INTERNAL_CreateGraphicsDeviceInformation(info);
    std::vector<GraphicsDeviceInformation> candidates{info};
    RankDevices(candidates);
    if (candidates.empty()) {
        throw Graphics::NoSuitableGraphicsDeviceException("The process of ranking devices removed all compatible devices.");
    }
    return candidates.front();
}

void GraphicsDeviceManager::RankDevices(std::vector<GraphicsDeviceInformation>& candidates)
{
    VRA::Internal::DeviceRankingPreferences preferences;
    preferences.isFullScreen = isFullScreen_;
    preferences.backBufferFormat = preferredBackBufferFormat_;
    preferences.backBufferWidth = preferredBackBufferWidth_;
    preferences.backBufferHeight = preferredBackBufferHeight_;
    VRA::Internal::rankDevices(preferences, candidates);
}

bool GraphicsDeviceManager::CanResetDevice(const GraphicsDeviceInformation& info)
{
    return device_ && device_->getGraphicsProfileProperty() == info.getGraphicsProfileProperty();
}

void GraphicsDeviceManager::CreateDevice()
{
    createDevice(FindBestDevice(true));
}

void GraphicsDeviceManager::applyWindowSteps(const GraphicsDeviceInformation& info)
{
    GameWindow& window = game_->getWindowProperty();
    const auto& parameters = info.getPresentationParametersProperty();
    if (supportsOrientations()) {
        window.SetSupportedOrientations(GameWindow::resolveSupportedOrientations(
            supportedOrientations_, preferredBackBufferWidth_, preferredBackBufferHeight_));
    }
    window.BeginScreenDeviceChange(parameters.getIsFullScreenProperty());
    const std::string name = info.getAdapterProperty() ? info.getAdapterProperty()->getDeviceNameProperty() : "";
    window.EndScreenDeviceChange(name, parameters.getBackBufferWidthProperty(), parameters.getBackBufferHeightProperty());
}

void GraphicsDeviceManager::createDevice(GraphicsDeviceInformation info)
{
    if (!game_) {
        throw System::InvalidOperationException(
            "GraphicsDeviceManager cannot create a GraphicsDevice without a Game-owned device in this VRA renderer.");
    }
    const bool createdBefore = deviceCreated_;
    if (createdBefore && device_) {
        game_->PreserveDeviceWindowForReplacement();
        device_->Dispose();
        unsubscribeDeviceEvents();
        device_ = nullptr;
    }
    OnPreparingDeviceSettings(this, PreparingDeviceSettingsEventArgs(info));
    // A new device is built on the adapter a handler may have cleared; refused
    // before the window is touched.
    if (createdBefore && info.getAdapterProperty() == nullptr) {
        throw System::ArgumentNullException(
            "adapter", "A PreparingDeviceSettings handler left the graphics device information without an adapter.");
    }
    applyWindowSteps(info);
    if (createdBefore) {
        game_->ReplaceGraphicsDevice(*info.getAdapterProperty(), info.getGraphicsProfileProperty(),
                                     info.getPresentationParametersProperty().Clone());
        device_ = &game_->getGraphicsDeviceProperty();
        device_->SetPresentationMode(static_cast<int>(preferredPresentationMode_));
    } else {
        device_ = &game_->getGraphicsDeviceProperty();
        applyToExistingRenderer(info);
    }
    deviceCreated_ = true;
    hookDeviceEvents();
    OnDeviceCreated(this, System::EventArgs::Empty);
    preferencesChanged_ = false;
}

void GraphicsDeviceManager::applyToExistingRenderer(GraphicsDeviceInformation& info)
{
    if (!device_) {
        return;
    }
    auto& parameters = info.getPresentationParametersProperty();
    device_->SetGraphicsProfileEXT(info.getGraphicsProfileProperty());
    device_->SetPresentationMode(static_cast<int>(preferredPresentationMode_));
    device_->Reset(parameters, info.getAdapterProperty());
    device_->UpdateViewportFromWindow();
    if (!game_) {
        return;
    }
    GameWindow& window = game_->getWindowProperty();
    if (window.getKeyboardOrientationEmulationEnabledEXT()) {
        window.setCurrentOrientationProperty(parameters.getDisplayOrientationProperty());
    } else if (window.isPlatformOrientationRefreshPendingInternal()) {
        window.clearPlatformOrientationRefreshPendingInternal();
        window.updateFromPlatform();
    }
}

void GraphicsDeviceManager::ApplyChanges()
{
    if (!device_ || !deviceCreated_) {
        CreateDevice();
        return;
    }
    if (!preferencesChanged_) {
        return;
    }
    GraphicsDeviceInformation info = FindBestDevice(false);
    OnPreparingDeviceSettings(this, PreparingDeviceSettingsEventArgs(info));
    if (!CanResetDevice(info)) {
        createDevice(info.Clone());
        return;
    }
    if (game_) {
        applyWindowSteps(info);
    }
    applyToExistingRenderer(info);
    preferencesChanged_ = false;
}

void GraphicsDeviceManager::ToggleFullScreen()
{
    isFullScreen_ = !isFullScreen_;
    markPreferencesChanged();
    ApplyChanges();
}

// --- Frames ---

bool GraphicsDeviceManager::BeginDraw()
{
    if (!device_) {
        return false;
    }
    if (game_ && !game_->IsActiveInternal() && device_->getPresentationParametersProperty().getIsFullScreenProperty()) {
        return false;
    }
    auto* renderer = device_->GetRenderer();
    if (renderer && !renderer->TryBeginDrawEXT()) {
        return false;
    }
    frameLease_.reset();
    frameLease_ = device_->AcquireRendererThreadContextLeaseForFrame();
    drawing_ = true;
    return true;
}

void GraphicsDeviceManager::EndDraw()
{
    if (!device_ || !drawing_) {
        return;
    }
    drawing_ = false;
    struct ReleaseLease {
        Graphics::GraphicsDevice::Lease& lease;
        ~ReleaseLease() { lease.reset(); }
    } release{frameLease_};
    device_->Present();
}

void GraphicsDeviceManager::releaseFrame()
{
    frameLease_.reset();
    drawing_ = false;
}

// --- Services and device events ---

void GraphicsDeviceManager::registerServices()
{
    clientSizeToken_ = game_->getWindowProperty().ClientSizeChanged.Add(
        [this](System::Object* sender, const System::EventArgs& args) { INTERNAL_OnClientSizeChanged(sender, args); });
    game_->getServicesProperty().AddService<IGraphicsDeviceManager>(this);
    game_->getServicesProperty().AddService<Graphics::IGraphicsDeviceService>(this);
}

void GraphicsDeviceManager::unregisterServices(bool removeManagerService)
{
    if (!game_) {
        return;
    }
    game_->getWindowProperty().ClientSizeChanged.Remove(clientSizeToken_);
    clientSizeToken_ = 0;
    auto& services = game_->getServicesProperty();
    if (removeManagerService && services.GetService<IGraphicsDeviceManager>() == this) {
        services.RemoveService(typeid(IGraphicsDeviceManager));
    }
    if (services.GetService<Graphics::IGraphicsDeviceService>() == this) {
        services.RemoveService(typeid(Graphics::IGraphicsDeviceService));
    }
}

void GraphicsDeviceManager::INTERNAL_OnClientSizeChanged(System::Object*, const System::EventArgs&)
{
    if (device_) {
        device_->UpdateViewportFromWindow();
    }
}

void GraphicsDeviceManager::hookDeviceEvents()
{
    if (deviceEventsHooked_ || !device_) {
        return;
    }
    disposingToken_ = device_->Disposing.Add([this](System::Object* sender, const System::EventArgs& args) {
        releaseFrame();
        OnDeviceDisposing(sender, args);
    });
    resettingToken_ = device_->DeviceResetting.Add(
        [this](System::Object* sender, const System::EventArgs& args) { OnDeviceResetting(sender, args); });
    resetToken_ = device_->DeviceReset.Add(
        [this](System::Object* sender, const System::EventArgs& args) { OnDeviceReset(sender, args); });
    deviceEventsHooked_ = true;
}

void GraphicsDeviceManager::unsubscribeDeviceEvents()
{
    if (!deviceEventsHooked_ || !device_) {
        return;
    }
    device_->Disposing.Remove(disposingToken_);
    device_->DeviceResetting.Remove(resettingToken_);
    device_->DeviceReset.Remove(resetToken_);
    deviceEventsHooked_ = false;
}

void GraphicsDeviceManager::onKeyboardOrientationChanged()
{
    if (disposed_) {
        return;
    }
    if (emulatesKeyboardOrientation()) {
        if (!deviceEventsHooked_) {
            markPreferencesChanged();
            return;
        }
        GameWindow& window = game_->getWindowProperty();
        const DisplayOrientation wanted =
            window.selectKeyboardOrientation(supportedOrientations_, preferredBackBufferWidth_, preferredBackBufferHeight_);
        if (wanted == window.getCurrentOrientationProperty()
            && device_->getPresentationParametersProperty().getDisplayOrientationProperty() == wanted) {
            return;
        }
    }
    markPreferencesChanged();
    if (deviceEventsHooked_) {
        ApplyChanges();
    }
}

void GraphicsDeviceManager::OnDeviceCreated(System::Object* sender, const System::EventArgs& args)
{
    DeviceCreated.Raise(sender, args);
}

void GraphicsDeviceManager::OnPreparingDeviceSettings(System::Object* sender, const PreparingDeviceSettingsEventArgs& args)
{
    PreparingDeviceSettings.Raise(sender, args);
}

void GraphicsDeviceManager::OnDeviceDisposing(System::Object*, const System::EventArgs& args)
{
    DeviceDisposing.Raise(this, args);
}

void GraphicsDeviceManager::OnDeviceReset(System::Object*, const System::EventArgs& args)
{
    DeviceReset.Raise(this, args);
}

void GraphicsDeviceManager::OnDeviceResetting(System::Object*, const System::EventArgs& args)
{
    DeviceResetting.Raise(this, args);
}

// --- Disposal ---

void GraphicsDeviceManager::Dispose()
{
    Dispose(true);
}

// A second call is harmless: no second teardown and no second Disposed.
void GraphicsDeviceManager::Dispose(bool disposing)
{
    if (!disposing || disposed_) {
        return;
    }
    if (game_) {
        game_->getWindowProperty().setKeyboardOrientationChangedInternal(nullptr);
    }
    unregisterServices(false);
    releaseFrame();
    if (device_) {
        device_->Dispose();
        unsubscribeDeviceEvents();
        device_ = nullptr;
    }
    disposed_ = true;
    Disposed.Raise(this, System::EventArgs::Empty);
}

}  // namespace Microsoft::Xna::Framework
