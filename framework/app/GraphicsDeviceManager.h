#pragma once

#include "framework/app/GraphicsDeviceInformation.h"
#include "framework/app/IGraphicsDeviceManager.h"
#include "framework/app/PreparingDeviceSettingsEventArgs.h"
#include "framework/graphics/DepthFormat.h"
#include "framework/platform/DisplayOrientation.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/IGraphicsDeviceService.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/graphics/PresentationMode.h"
#include "framework/graphics/SurfaceFormat.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework {

class Game;

// The game's front end to its graphics device: keeps the preferred settings
// and resets the game's device to them, or has the game build a new one when
// the profile changes.
class GraphicsDeviceManager : public System::Object,
                              public Graphics::IGraphicsDeviceService,
                              public System::IDisposable,
                              public IGraphicsDeviceManager {
public:
    using EventHandler = System::EventHandler<System::EventArgs>;

    EventHandler Disposed;
    EventHandler DeviceCreated;
    EventHandler DeviceDisposing;
    EventHandler DeviceReset;
    EventHandler DeviceResetting;
    System::EventHandler<PreparingDeviceSettingsEventArgs> PreparingDeviceSettings;

    GraphicsDeviceManager();
    explicit GraphicsDeviceManager(Game* game);
    GraphicsDeviceManager(const GraphicsDeviceManager&) = delete;
    GraphicsDeviceManager& operator=(const GraphicsDeviceManager&) = delete;
    ~GraphicsDeviceManager() override;

    const std::string& GetTypeName() const override;

    Graphics::GraphicsDevice* getGraphicsDeviceProperty() override { return device_; }
    EventHandler& getDeviceCreatedEvent() override { return DeviceCreated; }
    EventHandler& getDeviceDisposingEvent() override { return DeviceDisposing; }
    EventHandler& getDeviceResetEvent() override { return DeviceReset; }
    EventHandler& getDeviceResettingEvent() override { return DeviceResetting; }

    void Dispose() override;
    void CreateDevice() override;
    bool BeginDraw() override;
    void EndDraw() override;
    void ApplyChanges();
    void ToggleFullScreen();

    Graphics::GraphicsProfile getGraphicsProfileProperty() const { return graphicsProfile_; }
    void setGraphicsProfileProperty(Graphics::GraphicsProfile value);
    bool getIsFullScreenProperty() const { return isFullScreen_; }
    void setIsFullScreenProperty(bool value);
    bool getPreferMultiSamplingProperty() const { return preferMultiSampling_; }
    void setPreferMultiSamplingProperty(bool value);
    Graphics::SurfaceFormat getPreferredBackBufferFormatProperty() const { return preferredBackBufferFormat_; }
    void setPreferredBackBufferFormatProperty(Graphics::SurfaceFormat value);
    std::int32_t getPreferredBackBufferHeightProperty() const { return preferredBackBufferHeight_; }
    void setPreferredBackBufferHeightProperty(std::int32_t value);
    std::int32_t getPreferredBackBufferWidthProperty() const { return preferredBackBufferWidth_; }
    void setPreferredBackBufferWidthProperty(std::int32_t value);
    Graphics::DepthFormat getPreferredDepthStencilFormatProperty() const { return preferredDepthStencilFormat_; }
    void setPreferredDepthStencilFormatProperty(Graphics::DepthFormat value);
    bool getSynchronizeWithVerticalRetraceProperty() const { return synchronizeWithVerticalRetrace_; }
    void setSynchronizeWithVerticalRetraceProperty(bool value);
    DisplayOrientation getSupportedOrientationsProperty() const { return supportedOrientations_; }
    void setSupportedOrientationsProperty(DisplayOrientation value);
    // The renderer's own presentation mode value, passed on unchanged.
    VRA::PresentationMode getPreferredPresentationModeProperty() const { return preferredPresentationMode_; }
    void setPreferredPresentationModeProperty(VRA::PresentationMode value);

    void INTERNAL_CreateGraphicsDeviceInformation(GraphicsDeviceInformation& info) const;
    void INTERNAL_OnClientSizeChanged(System::Object* sender, const System::EventArgs& args);

protected:
    virtual void Dispose(bool disposing);
    virtual void OnDeviceCreated(System::Object* sender, const System::EventArgs& args);
    virtual void OnDeviceDisposing(System::Object* sender, const System::EventArgs& args);
    virtual void OnDeviceReset(System::Object* sender, const System::EventArgs& args);
    virtual void OnDeviceResetting(System::Object* sender, const System::EventArgs& args);
    virtual void OnPreparingDeviceSettings(System::Object* sender, const PreparingDeviceSettingsEventArgs& args);
    virtual bool CanResetDevice(const GraphicsDeviceInformation& info);
    virtual GraphicsDeviceInformation FindBestDevice(bool anySuitableDevice);
    virtual void RankDevices(std::vector<GraphicsDeviceInformation>& candidates);

private:
    void createDevice(GraphicsDeviceInformation info);
    void applyToExistingRenderer(GraphicsDeviceInformation& info);
    void applyWindowSteps(const GraphicsDeviceInformation& info);
    void registerServices();
    void unregisterServices(bool removeManagerService);
    void hookDeviceEvents();
    void unsubscribeDeviceEvents();
    void releaseFrame();
    void onKeyboardOrientationChanged();
    void markPreferencesChanged() { preferencesChanged_ = true; }
    bool supportsOrientations() const;
    bool emulatesKeyboardOrientation() const;

    Game* game_ = nullptr;
    Graphics::GraphicsDevice* device_ = nullptr;
    bool deviceEventsHooked_ = false;
    bool deviceCreated_ = false;
    unsigned long long disposingToken_ = 0;
    unsigned long long resettingToken_ = 0;
    unsigned long long resetToken_ = 0;
    unsigned long long clientSizeToken_ = 0;
    bool drawing_ = false;
    Graphics::GraphicsDevice::Lease frameLease_;
    bool disposed_ = false;
    bool preferencesChanged_ = true;
    bool mobilePlatform_ = false;
    Graphics::GraphicsProfile graphicsProfile_;
    bool isFullScreen_ = false;
    bool preferMultiSampling_ = false;
    Graphics::SurfaceFormat preferredBackBufferFormat_ = Graphics::SurfaceFormat::Color;
    std::int32_t preferredBackBufferHeight_ = 480;
    std::int32_t preferredBackBufferWidth_ = 800;
    Graphics::DepthFormat preferredDepthStencilFormat_ = static_cast<Graphics::DepthFormat>(2);
    bool synchronizeWithVerticalRetrace_ = true;
    DisplayOrientation supportedOrientations_ = DisplayOrientation::Default;
    VRA::PresentationMode preferredPresentationMode_ = VRA::PresentationMode::Fit;
};

}  // namespace Microsoft::Xna::Framework
