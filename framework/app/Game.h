#pragma once

#include "framework/app/GameComponentCollection.h"
#include "framework/app/GameComponentOrder.h"
#include "framework/app/GameServiceContainer.h"
#include "framework/app/GameTime.h"
#include "framework/app/GameWindow.h"
#include "framework/app/IGameOverlay.h"
#include "framework/app/IModalFrames.h"
#include "framework/app/LaunchParameters.h"
#include "framework/content/ContentManager.h"
#include "framework/graphics/GraphicsDevice.h"
#include "framework/graphics/IRendererThreadContextLease.h"
#include "framework/platform/IPlatform.h"
#include "framework/platform/PlatformEvent.h"
#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/IDisposable.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {
class IGraphicsDeviceService;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace Microsoft::Xna::Framework {

class IGraphicsDeviceManager;

// The base class of the application: owns the platform, the graphics device,
// the window, services and components, and runs the fixed-step loop.
class Game : public System::Object, public System::IDisposable {
public:
    using GraphicsDevice = Graphics::GraphicsDevice;

    // The clamp of one tick's measured time.
    static const System::TimeSpan MaxElapsedTime;

    System::EventHandler<System::EventArgs> Activated;
    System::EventHandler<System::EventArgs> Deactivated;
    System::EventHandler<System::EventArgs> Disposed;
    System::EventHandler<System::EventArgs> Exiting;

    Game();
    explicit Game(std::unique_ptr<VRA::Platform::IPlatform> platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() override;

    const std::string& GetTypeName() const override;
    void Dispose() override;

    // The loop.
    void Run();
    bool RunFrameEXT();
    void RunOneFrame();
    void Tick();
    void Exit();
    void SuppressDraw();
    void ResetElapsedTime();
    GraphicsDevice::Lease AcquireGameThreadContextLease();

    // Timing settings.
    const System::TimeSpan& getTargetElapsedTimeProperty() const { return targetElapsedTime_; }
    void setTargetElapsedTimeProperty(const System::TimeSpan& value);
    const System::TimeSpan& getInactiveSleepTimeProperty() const { return inactiveSleepTime_; }
    void setInactiveSleepTimeProperty(const System::TimeSpan& value);
    bool getIsFixedTimeStepProperty() const { return isFixedTimeStep_; }
    void setIsFixedTimeStepProperty(bool value) { isFixedTimeStep_ = value; }
    double getTargetFPSProperty() const;
    double getTargetMsFrameTimeProperty() const;
    static double fpsToMillisecondsPerFrame(int fps);

    // Activation and events.
    void PollEvents();
    void WaitWhileSuspended();
    bool getIsActiveProperty();
    void setIsActiveProperty(bool value);
    bool getIsMouseVisibleProperty() const { return isMouseVisible_; }
    void setIsMouseVisibleProperty(bool value);

    // Accessors.
    GameComponentCollection& getComponentsProperty() { return components_; }
    const GameComponentCollection& getComponentsProperty() const { return components_; }
    GameServiceContainer& getServicesProperty() { return services_; }
    const GameServiceContainer& getServicesProperty() const { return services_; }
    Content::ContentManager& getContentProperty() { return content_; }
    const Content::ContentManager& getContentProperty() const { return content_; }
    // Copies the manager's state; the game keeps its own manager.
    void setContentProperty(const Content::ContentManager& value) { content_ = value; }
    GameWindow& getWindowProperty() { return window_; }
    const GameWindow& getWindowProperty() const { return window_; }
    LaunchParameters& getLaunchParametersProperty() { return launchParameters_; }
    const LaunchParameters& getLaunchParametersProperty() const { return launchParameters_; }
    GraphicsDevice& getGraphicsDeviceProperty();
    VRA::Platform::IPlatform& GetPlatformEXT() { return *platform_; }
    const VRA::Platform::PlatformCapabilities& GetPlatformCapabilitiesEXT();

    // The game's own activation flag, whatever an overlay shows.
    bool IsActiveInternal() const { return isActive_; }
    // Used by the graphics device manager when it needs a device of its own.
    void ReplaceGraphicsDevice(Graphics::GraphicsAdapter& adapter, Graphics::GraphicsProfile profile,
                               Graphics::PresentationParameters parameters);
    // Takes the current device's own window over, so that it outlives the
    // device being replaced.
    void PreserveDeviceWindowForReplacement();

protected:
    virtual void BeginRun() {}
    virtual void EndRun() {}
    virtual bool BeginDraw();
    virtual void EndDraw();
    virtual void LoadContent() {}
    virtual void UnloadContent() {}
    virtual void Initialize();
    // The defaults draw and update the components.
    virtual void Draw(const GameTime& gameTime);
    virtual void Update(GameTime& gameTime);
    virtual void OnExiting(System::Object* sender, const System::EventArgs& args);
    virtual void OnActivated(System::Object* sender, const System::EventArgs& args);
    virtual void OnDeactivated(System::Object* sender, const System::EventArgs& args);
    virtual void ShowMissingRequirementMessage(const std::exception&) {}
    virtual void Dispose(bool disposing);

private:
    class DeviceWindowOwner;
    class ModalFrames;
    class PlatformInstallation;

    void ThrowIfDisposed() const;
    void InitializeDefaultCulture();
    void DoInitialize();
    void StartLoop();
    void FinishLoop();
    void BeforeLoop();
    void TickCore(bool waitForTarget);
    bool RunFixedUpdates(bool reset, bool& allSuppressed);
    void RunVariableUpdate(bool reset, bool& allSuppressed);
    System::TimeSpan AdvanceElapsedTime();
    void UpdateEstimatedSleepPrecision(const System::TimeSpan& measured);
    void UpdateKeyboardDrivenInput();
    void HandleEvent(const VRA::Platform::PlatformEvent& event);
    void HandleKeyEvent(const VRA::Platform::KeyEvent& event);
    void HandleWindowEvent(const VRA::Platform::WindowEvent& event);
    void HandleLifecycleEvent(const VRA::Platform::AppLifecycleEvent& event);
    void InvalidateSurface(std::uint32_t windowId);
    void StopRunning();
    VRA::Internal::Runtime::IGameOverlay* FindOverlay();
    bool OverlayIsModal();
    bool RunModalFrame();
    GraphicsDevice::Lease AcquireFrameLease();

    bool isRunning_ = true;
    std::unique_ptr<VRA::Platform::IPlatform> platform_;
    std::unique_ptr<PlatformInstallation> installation_;
    bool capabilitiesCached_ = false;
    VRA::Platform::PlatformCapabilities capabilities_;
    std::vector<VRA::Platform::PlatformEvent> eventBatch_;
    std::unique_ptr<DeviceWindowOwner> deviceWindowOwner_;
    GameComponentCollection components_;
    std::unique_ptr<GraphicsDevice> graphicsDevice_;
    std::vector<std::unique_ptr<GraphicsDevice>> retiredDevices_;
    std::unique_ptr<GraphicsDevice> replacementDevice_;
    Content::ContentManager content_;
    GameWindow window_;
    LaunchParameters launchParameters_;
    GameServiceContainer services_;
    System::TimeSpan inactiveSleepTime_ = System::TimeSpan::FromTicks(200000);
    bool isActive_ = false;
    bool isFixedTimeStep_ = true;
    bool isMouseVisible_ = false;
    System::TimeSpan targetElapsedTime_ = System::TimeSpan::FromTicks(166667);
    VRA::Internal::GameComponentOrder componentOrder_;
    Graphics::IGraphicsDeviceService* graphicsDeviceService_ = nullptr;
    unsigned long long deviceCreatedToken_ = 0;
    unsigned long long deviceDisposingToken_ = 0;
    IGraphicsDeviceManager* graphicsDeviceManager_ = nullptr;
    bool initialized_ = false;
    bool suppressDraw_ = false;
    std::int32_t runState_ = 0;
    bool updatedOnce_ = false;
    bool isDisposed_ = false;
    bool resetElapsedTimeRequested_ = false;

    GameTime gameTime_;
    std::uint64_t previousCounter_ = 0;
    System::TimeSpan accumulatedElapsedTime_;
    std::int32_t singleUpdateStreak_ = INT32_MAX;
    std::int32_t slowFrameCounter_ = INT32_MAX;
    std::array<System::TimeSpan, 128> sleepSamples_;
    std::uint32_t sleepSampleIndex_ = 0;
    System::TimeSpan estimatedSleepPrecision_ = System::TimeSpan::FromTicks(10000);

    std::unique_ptr<ModalFrames> modalFrames_;
};

}  // namespace Microsoft::Xna::Framework
