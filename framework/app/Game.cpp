#include "framework/app/Game.h"

#include "framework/app/DebugContextHotkeys.h"
#include "framework/app/GraphicsDeviceManager.h"
#include "framework/app/IGameOverlay.h"
#include "framework/app/IGraphicsDeviceManager.h"
#include "framework/audio/FrameworkDispatcher.h"
#include "framework/content/ContentTypeReaderManager.h"
#include "framework/graphics/GraphicsAdapter.h"
#include "framework/graphics/IGraphicsDeviceService.h"
#include "framework/graphics/IGraphicsRenderer.h"
#include "framework/graphics/NoSuitableGraphicsDeviceException.h"
#include "framework/input/PlatformInputBridge.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformGamepad.h"
#include "framework/platform/IPlatformJoystick.h"
#include "framework/platform/IPlatformKeyboard.h"
#include "framework/platform/IPlatformMouse.h"
#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/KeyboardAccelerometer.h"
#include "framework/platform/KeyboardGamepad.h"
#include "framework/platform/Logger.h"
#include "framework/platform/PlatformFactory.h"
#include "framework/platform/IPlatformSystemInfo.h"
#include "runtime/AppContext.h"
#include "runtime/ArgumentException.h"
#include "runtime/ArgumentNullException.h"
#include "runtime/ArgumentOutOfRangeException.h"
#include "runtime/CultureInfo.h"
#include "runtime/CultureNotFoundException.h"
#include "runtime/InvalidOperationException.h"
#include "runtime/ObjectDisposedException.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <variant>

namespace Microsoft::Xna::Framework {

using System::TimeSpan;
using VRA::Platform::IPlatform;

namespace {

constexpr std::int64_t OneMillisecondTicks = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t SleepSampleCeilingTicks = 4 * TimeSpan::TicksPerMillisecond;

VRA::Internal::Runtime::IModalFrames*& ActiveModalFrames()
{
    static VRA::Internal::Runtime::IModalFrames* active = nullptr;
    return active;
}

// Games may nest: the platform of the most recent live game is current.
struct InstalledPlatforms {
    std::mutex mutex;
    std::vector<IPlatform*> stack;
};

InstalledPlatforms& Installed()
{
    static InstalledPlatforms installed;
    return installed;
}

// Ticks between two counter readings, truncated toward zero. A counter that
// stepped back or a zero frequency measures nothing; a span too long for a
// tick count saturates instead of wrapping.
long long MeasuredTicks(std::uint64_t previous, std::uint64_t now, std::uint64_t frequency)
{
    if (frequency == 0 || now <= previous) {
        return 0;
    }
    const double milliseconds = static_cast<double>(now - previous) * 1000.0 / static_cast<double>(frequency);
    const double ticks = std::trunc(milliseconds * static_cast<double>(OneMillisecondTicks));
    constexpr double firstUnrepresentable = 9223372036854775808.0;  // 2^63
    if (!(ticks < firstUnrepresentable)) {
        return std::numeric_limits<long long>::max();
    }
    return static_cast<long long>(ticks);
}

}  // namespace

// Pushes the game's platform on the stack and makes it current; undoes both
// when the game (or its failing constructor) goes away.
class Game::PlatformInstallation {
public:
    explicit PlatformInstallation(IPlatform* platform) : platform_(platform)
    {
        std::lock_guard lock(Installed().mutex);
        Installed().stack.push_back(platform_);
        VRA::Platform::SetCurrentPlatform(platform_);
    }
    PlatformInstallation(const PlatformInstallation&) = delete;
    PlatformInstallation& operator=(const PlatformInstallation&) = delete;

    ~PlatformInstallation()
    {
        std::lock_guard lock(Installed().mutex);
        auto& stack = Installed().stack;
        const auto latest = std::find(stack.rbegin(), stack.rend(), platform_);
        if (latest != stack.rend()) {
            stack.erase(std::next(latest).base());
        }
        IPlatform* top = stack.empty() ? nullptr : stack.back();
        if (VRA::Platform::HasCurrentPlatform() && VRA::Platform::GetCurrentPlatform() == platform_) {
            VRA::Platform::SetCurrentPlatform(top);
        }
    }

private:
    IPlatform* platform_;
};

class Game::ModalFrames : public VRA::Internal::Runtime::IModalFrames {
public:
    explicit ModalFrames(Game& game) : game_(game) {}
    ModalFrames(const ModalFrames&) = delete;
    ModalFrames& operator=(const ModalFrames&) = delete;
    ~ModalFrames() override
    {
        if (ActiveModalFrames() == this) {
            ActiveModalFrames() = nullptr;
        }
    }

    bool runModalFrame() override { return game_.RunModalFrame(); }

private:
    Game& game_;
};

// A window kept past the device that created it; releases the video
// subsystem that device had acquired for it.
class Game::DeviceWindowOwner {
public:
    DeviceWindowOwner(IPlatform& platform, std::unique_ptr<VRA::Platform::IPlatformWindow> window,
                      bool releaseVideoSubsystem)
        : platform_(platform), window_(std::move(window)), releaseVideoSubsystem_(releaseVideoSubsystem)
    {
    }
    DeviceWindowOwner(const DeviceWindowOwner&) = delete;
    DeviceWindowOwner& operator=(const DeviceWindowOwner&) = delete;
    ~DeviceWindowOwner()
    {
        window_.reset();
        if (releaseVideoSubsystem_) {
            try {
                platform_.ReleaseSubsystem(VRA::Platform::PlatformSubsystem::Video);
            } catch (const std::exception& error) {
                VRA::Logger::Warn(std::string("Game: releasing the video subsystem failed: ") + error.what(),
                                  VRA::LogCategory::APPLICATION);
            }
        }
    }

private:
    IPlatform& platform_;
    std::unique_ptr<VRA::Platform::IPlatformWindow> window_;
    bool releaseVideoSubsystem_;
};

const TimeSpan Game::MaxElapsedTime = TimeSpan::FromTicks(500 * TimeSpan::TicksPerMillisecond);

Game::Game() : Game(VRA::Platform::PlatformFactory::Create())
{
}

Game::Game(std::unique_ptr<IPlatform> platform) : platform_(std::move(platform))
{
    if (!platform_) {
        throw System::ArgumentNullException("platform", "Game requires a non-null platform");
    }
    installation_ = std::make_unique<PlatformInstallation>(platform_.get());

    auto parameters = Graphics::PresentationParameters::CreateWindowedEXT(800, 480);
    parameters.setDepthStencilFormatProperty(static_cast<Graphics::DepthFormat>(2));
    try {
        graphicsDevice_ = std::make_unique<GraphicsDevice>(*Graphics::GraphicsAdapter::getDefaultAdapterProperty(),
                                                           Graphics::GraphicsProfile::Reach, parameters);
    } catch (const Graphics::NoSuitableGraphicsDeviceException&) {
        throw;
    } catch (const System::ArgumentException& error) {
        throw Graphics::NoSuitableGraphicsDeviceException(
            "The device creation parameters contain invalid configuration options. " + error.getMessageProperty(),
            std::current_exception());
    } catch (const std::exception& error) {
        throw Graphics::NoSuitableGraphicsDeviceException(
            std::string("Unable to create the graphics device. ") + error.what(), std::current_exception());
    }

    bool switchValue = false;
    if (!System::AppContext::TryGetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", switchValue)) {
        System::AppContext::SetSwitch("Quillrun.UseNetFrameworkArgumentExceptionMessages", true);
    }
    InitializeDefaultCulture();
    sleepSamples_.fill(TimeSpan::FromTicks(OneMillisecondTicks));

    window_.setWindowInternal(graphicsDevice_->GetPlatformWindowInternal(), graphicsDevice_->GetWindowHandleInternal());
    content_.setGraphicsDevice(*graphicsDevice_);

    modalFrames_ = std::make_unique<ModalFrames>(*this);
    ActiveModalFrames() = modalFrames_.get();
    services_.AddService<VRA::Internal::Runtime::IModalFrames>(modalFrames_.get());

    Content::detail::DeclareBuiltinXnbReaders();
    FrameworkDispatcher::Update();
}

// The platform stops being current first; the members then go in reverse
// order: services and window before the devices, the replacement device before
// the retired ones and the game's own, the platform last.
Game::~Game()
{
    installation_.reset();
    modalFrames_.reset();
}

const std::string& Game::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.Game";
    return name;
}

void Game::ThrowIfDisposed() const
{
    if (isDisposed_) {
        throw System::ObjectDisposedException("Game", "The Game object was used after being disposed.");
    }
}

// The first preferred locale that names a culture fills whichever of the two
// default thread cultures the program has not set itself.
void Game::InitializeDefaultCulture()
{
    using System::Globalization::CultureInfo;
    const bool cultureSet = CultureInfo::getDefaultThreadCurrentCultureProperty() != nullptr;
    const bool uiCultureSet = CultureInfo::getDefaultThreadCurrentUICultureProperty() != nullptr;
    if (cultureSet && uiCultureSet) {
        return;
    }
    const auto* systemInfo = platform_->GetSystemInfo();
    if (!systemInfo) {
        return;
    }
    for (const auto& locale : systemInfo->GetPreferredLocales()) {
        if (locale.Language.empty()) {
            continue;
        }
        const std::string name = locale.Country.empty() ? locale.Language : locale.Language + "-" + locale.Country;
        std::shared_ptr<const CultureInfo> culture;
        try {
            culture = std::make_shared<const CultureInfo>(name);
        } catch (const System::Globalization::CultureNotFoundException&) {
            continue;
        }
        if (!cultureSet) {
            CultureInfo::setDefaultThreadCurrentCultureProperty(culture);
        }
        if (!uiCultureSet) {
            CultureInfo::setDefaultThreadCurrentUICultureProperty(culture);
        }
        return;
    }
}

// --- Running ---

void Game::Run()
{
    try {
        ThrowIfDisposed();
        if (!initialized_) {
            DoInitialize();
            initialized_ = true;
        }
        {
            auto lease = AcquireFrameLease();
            BeginRun();
        }
        if (runState_ != 0) {
            throw System::InvalidOperationException("Cannot call Game.Run multiple times within the same application.");
        }
    } catch (const std::exception& error) {
        VRA::Logger::Error(std::string("VRA: fatal exception escaped Game::Run(): ") + error.what(),
                           VRA::LogCategory::APPLICATION);
        throw;
    } catch (...) {
        VRA::Logger::Error("VRA: a fatal exception that is not a std::exception escaped Game::Run().",
                           VRA::LogCategory::APPLICATION);
        throw;
    }

    try {
        runState_ = 1;
        BeforeLoop();
        previousCounter_ = platform_->GetPerformanceCounter();
        while (isRunning_) {
            TickCore(true);
        }
        OnExiting(this, System::EventArgs::Empty);
        runState_ = 2;
        auto lease = AcquireFrameLease();
        EndRun();
    } catch (const std::exception& error) {
        runState_ = 2;
        VRA::Logger::Error(std::string("VRA: fatal exception escaped Game::Run(): ") + error.what(),
                           VRA::LogCategory::APPLICATION);
        throw;
    } catch (...) {
        runState_ = 2;
        VRA::Logger::Error("VRA: a fatal exception that is not a std::exception escaped Game::Run().",
                           VRA::LogCategory::APPLICATION);
        throw;
    }
}

bool Game::RunFrameEXT()
{
    ThrowIfDisposed();
    if (runState_ == 2) {
        return false;
    }
    if (runState_ == 0) {
        StartLoop();
    }
    TickCore(true);
    if (isRunning_) {
        return true;
    }
    FinishLoop();
    return false;
}

void Game::StartLoop()
{
    if (!initialized_) {
        DoInitialize();
        initialized_ = true;
    }
    {
        auto lease = AcquireFrameLease();
        BeginRun();
    }
    BeforeLoop();
    previousCounter_ = platform_->GetPerformanceCounter();
    runState_ = 1;
}

void Game::FinishLoop()
{
    OnExiting(this, System::EventArgs::Empty);
    {
        auto lease = AcquireFrameLease();
        EndRun();
    }
    runState_ = 2;
}

void Game::RunOneFrame()
{
    TickCore(true);
}

void Game::Tick()
{
    TickCore(true);
}

void Game::Exit()
{
    StopRunning();
}

void Game::StopRunning()
{
    isRunning_ = false;
    suppressDraw_ = true;
}

void Game::SuppressDraw()
{
    suppressDraw_ = true;
}

void Game::ResetElapsedTime()
{
    resetElapsedTimeRequested_ = true;
    singleUpdateStreak_ = INT32_MAX;
    slowFrameCounter_ = INT32_MAX;
}

Game::GraphicsDevice::Lease Game::AcquireGameThreadContextLease()
{
    return AcquireFrameLease();
}

Game::GraphicsDevice::Lease Game::AcquireFrameLease()
{
    return getGraphicsDeviceProperty().AcquireRendererThreadContextLeaseForFrame();
}

// --- Timing ---

TimeSpan Game::AdvanceElapsedTime()
{
    const std::uint64_t now = platform_->GetPerformanceCounter();
    if (previousCounter_ == 0) {
        previousCounter_ = now;
        return TimeSpan::Zero;
    }
    long long ticks = MeasuredTicks(previousCounter_, now, platform_->GetPerformanceFrequency());
    previousCounter_ = now;
    // The accumulated time saturates too, so the sum cannot overflow.
    const long long accumulated = accumulatedElapsedTime_.getTicksProperty();
    const long long room = accumulated < 0 ? std::numeric_limits<long long>::max()
                                           : std::numeric_limits<long long>::max() - accumulated;
    ticks = std::min(ticks, room);
    const TimeSpan measured = TimeSpan::FromTicks(ticks);
    accumulatedElapsedTime_ += measured;
    return measured;
}

void Game::UpdateEstimatedSleepPrecision(const TimeSpan& measured)
{
    const TimeSpan sample = std::min(measured, TimeSpan::FromTicks(SleepSampleCeilingTicks));
    bool recompute = false;
    if (sample >= estimatedSleepPrecision_) {
        estimatedSleepPrecision_ = sample;
    } else if (sleepSamples_[sleepSampleIndex_] == estimatedSleepPrecision_) {
        recompute = true;
    }
    sleepSamples_[sleepSampleIndex_] = sample;
    sleepSampleIndex_ = (sleepSampleIndex_ + 1) % sleepSamples_.size();
    if (recompute) {
        estimatedSleepPrecision_ = *std::max_element(sleepSamples_.begin(), sleepSamples_.end());
    }
}

void Game::TickCore(bool waitForTarget)
{
    if (!isRunning_) {
        return;
    }
    const bool reset = resetElapsedTimeRequested_;
    resetElapsedTimeRequested_ = false;
    const TimeSpan previous = accumulatedElapsedTime_;
    const TimeSpan measured = AdvanceElapsedTime();

    if (reset) {
        accumulatedElapsedTime_ -= measured;
        gameTime_.setIsRunningSlowlyProperty(false);
    } else if (waitForTarget && isFixedTimeStep_) {
        while (accumulatedElapsedTime_ + estimatedSleepPrecision_ < targetElapsedTime_) {
            platform_->Delay(1);
            UpdateEstimatedSleepPrecision(AdvanceElapsedTime());
        }
        while (accumulatedElapsedTime_ < targetElapsedTime_) {
            std::this_thread::yield();
            AdvanceElapsedTime();
        }
    }

    auto lease = AcquireFrameLease();
    PollEvents();

    const TimeSpan delta = accumulatedElapsedTime_ - previous;
    accumulatedElapsedTime_ = previous + (delta < MaxElapsedTime ? delta : MaxElapsedTime);
    bool allSuppressed = suppressDraw_;

    if (isFixedTimeStep_) {
        if (!RunFixedUpdates(reset, allSuppressed)) {
            return;
        }
    } else {
        RunVariableUpdate(reset, allSuppressed);
    }

    suppressDraw_ = false;
    if (allSuppressed || !isRunning_ || !BeginDraw()) {
        return;
    }
    Draw(gameTime_);
    if (auto* overlay = FindOverlay()) {
        overlay->draw();
    }
    EndDraw();
}

// False when the tick must end without drawing.
bool Game::RunFixedUpdates(bool reset, bool& allSuppressed)
{
    const long long target = targetElapsedTime_.getTicksProperty();
    const long long due = accumulatedElapsedTime_.getTicksProperty() / target;
    if (due >= 1 && !reset) {
        if (due == 1) {
            singleUpdateStreak_ += singleUpdateStreak_ == INT32_MAX ? 0 : 1;
            slowFrameCounter_ += slowFrameCounter_ == INT32_MAX ? 0 : 1;
        } else {
            slowFrameCounter_ = singleUpdateStreak_;
            singleUpdateStreak_ = 0;
        }
        gameTime_.setIsRunningSlowlyProperty(slowFrameCounter_ < 20);
    }
    if (due >= 1) {
        allSuppressed = true;
        if (!isRunning_) {
            return false;
        }
    }

    long long updates = 0;
    while (accumulatedElapsedTime_ >= targetElapsedTime_) {
        gameTime_.setElapsedGameTimeProperty(updatedOnce_ ? targetElapsedTime_ : TimeSpan::Zero);
        accumulatedElapsedTime_ -= targetElapsedTime_;
        ++updates;
        if (resetElapsedTimeRequested_) {
            gameTime_.setIsRunningSlowlyProperty(false);
        }
        ThrowIfDisposed();
        Update(gameTime_);
        allSuppressed = allSuppressed && suppressDraw_;
        suppressDraw_ = false;
        gameTime_.setTotalGameTimeProperty(gameTime_.getTotalGameTimeProperty() + gameTime_.getElapsedGameTimeProperty());
        updatedOnce_ = true;
        if (!isRunning_) {
            break;
        }
    }
    if (updates == 0 && reset) {
        return false;
    }
    if (reset || resetElapsedTimeRequested_) {
        gameTime_.setIsRunningSlowlyProperty(false);
    }
    gameTime_.setElapsedGameTimeProperty(TimeSpan::FromTicks(updates * target));
    return true;
}

void Game::RunVariableUpdate(bool reset, bool& allSuppressed)
{
    singleUpdateStreak_ = INT32_MAX;
    slowFrameCounter_ = INT32_MAX;
    gameTime_.setIsRunningSlowlyProperty(false);
    if (reset || resetElapsedTimeRequested_) {
        gameTime_.setElapsedGameTimeProperty(TimeSpan::Zero);
        resetElapsedTimeRequested_ = false;
    } else {
        gameTime_.setElapsedGameTimeProperty(accumulatedElapsedTime_);
    }
    accumulatedElapsedTime_ = TimeSpan::Zero;
    if (isRunning_) {
        ThrowIfDisposed();
        Update(gameTime_);
        allSuppressed = suppressDraw_;
        gameTime_.setTotalGameTimeProperty(gameTime_.getTotalGameTimeProperty() + gameTime_.getElapsedGameTimeProperty());
        updatedOnce_ = true;
    }
}

void Game::setTargetElapsedTimeProperty(const TimeSpan& value)
{
    if (value <= TimeSpan::Zero) {
        throw System::ArgumentOutOfRangeException(
            "value", "The target elapsed time must be greater than zero.  Specify a non-zero positive value.");
    }
    targetElapsedTime_ = value;
}

void Game::setInactiveSleepTimeProperty(const TimeSpan& value)
{
    if (value < TimeSpan::Zero) {
        throw System::ArgumentOutOfRangeException(
            "value", "The inactive sleep time must be greater than or equal to zero.  Specify zero or a positive value.");
    }
    inactiveSleepTime_ = value;
}

double Game::getTargetMsFrameTimeProperty() const
{
    return targetElapsedTime_.getTotalMillisecondsProperty();
}

double Game::getTargetFPSProperty() const
{
    const double milliseconds = getTargetMsFrameTimeProperty();
    return milliseconds <= 0.0 ? 0.0 : 1000.0 / milliseconds;
}

double Game::fpsToMillisecondsPerFrame(int fps)
{
    return fps <= 0 ? 0.0 : 1000.0 / fps;
}

// --- Drawing and updating ---

bool Game::BeginDraw()
{
    return graphicsDeviceManager_ ? graphicsDeviceManager_->BeginDraw() : true;
}

void Game::EndDraw()
{
    if (graphicsDeviceManager_) {
        graphicsDeviceManager_->EndDraw();
    } else {
        getGraphicsDeviceProperty().Present();
    }
}

void Game::Update(GameTime& gameTime)
{
    componentOrder_.UpdateComponents(gameTime);
    FrameworkDispatcher::Update();
}

void Game::Draw(const GameTime& gameTime)
{
    componentOrder_.DrawComponents(gameTime);
}

// --- Initialisation and teardown ---

void Game::DoInitialize()
{
    ThrowIfDisposed();
    graphicsDeviceManager_ = services_.GetService<IGraphicsDeviceManager>();
    if (graphicsDeviceManager_) {
        graphicsDeviceManager_->CreateDevice();
    }
    auto lease = AcquireFrameLease();
    Initialize();
    for (std::size_t index = 0; index < components_.getCountProperty(); ++index) {
        componentOrder_.CategorizeComponent(components_[index]);
    }
    components_.ComponentAdded += [this](System::Object* sender, const GameComponentCollectionEventArgs& args) {
        componentOrder_.OnComponentAdded(sender, args);
    };
    components_.ComponentRemoved += [this](System::Object* sender, const GameComponentCollectionEventArgs& args) {
        componentOrder_.OnComponentRemoved(sender, args);
    };
}

void Game::Initialize()
{
    for (std::size_t index = 0; index < components_.getCountProperty(); ++index) {
        if (IGameComponent* component = components_[index]) {
            component->Initialize();
        }
    }
    graphicsDeviceService_ = services_.GetService<Graphics::IGraphicsDeviceService>();
    if (graphicsDeviceService_) {
        deviceDisposingToken_ = graphicsDeviceService_->getDeviceDisposingEvent().Add(
            [this](System::Object*, const System::EventArgs&) {
                content_.Unload();
                UnloadContent();
            });
        deviceCreatedToken_ = graphicsDeviceService_->getDeviceCreatedEvent().Add(
            [this](System::Object*, const System::EventArgs&) { LoadContent(); });
        if (!graphicsDeviceService_->getGraphicsDeviceProperty()) {
            return;
        }
    }
    LoadContent();
}

Game::GraphicsDevice& Game::getGraphicsDeviceProperty()
{
    if (!graphicsDeviceService_) {
        graphicsDeviceService_ = services_.GetService<Graphics::IGraphicsDeviceService>();
    }
    if (graphicsDeviceService_) {
        if (GraphicsDevice* device = graphicsDeviceService_->getGraphicsDeviceProperty()) {
            return *device;
        }
    }
    return replacementDevice_ ? *replacementDevice_ : *graphicsDevice_;
}

const VRA::Platform::PlatformCapabilities& Game::GetPlatformCapabilitiesEXT()
{
    if (!capabilitiesCached_) {
        capabilities_ = platform_->GetCapabilities();
        capabilitiesCached_ = true;
    }
    return capabilities_;
}

void Game::PreserveDeviceWindowForReplacement()
{
    GraphicsDevice& device = getGraphicsDeviceProperty();
    VRA::Platform::IPlatformWindow* window = device.GetPlatformWindowInternal();
    if (deviceWindowOwner_ || !device.OwnsWindowInternal() || !window) {
        return;
    }
    auto adopted = platform_->AdoptWindowHandle(reinterpret_cast<std::uintptr_t>(window->GetWindowHandle()));
    bool videoSubsystemAcquired = false;
    auto owned = device.TransferWindowOwnershipInternal(std::move(adopted), videoSubsystemAcquired);
    deviceWindowOwner_ = std::make_unique<DeviceWindowOwner>(*platform_, std::move(owned), videoSubsystemAcquired);
}

void Game::ReplaceGraphicsDevice(Graphics::GraphicsAdapter& adapter, Graphics::GraphicsProfile profile,
                                 Graphics::PresentationParameters parameters)
{
    parameters.setDeviceWindowHandleProperty(window_.getHandleProperty());
    auto device = std::make_unique<GraphicsDevice>(adapter, profile, parameters);
    if (replacementDevice_) {
        retiredDevices_.push_back(std::move(replacementDevice_));
    }
    replacementDevice_ = std::move(device);
    content_.setGraphicsDevice(*replacementDevice_);
    if (!deviceWindowOwner_) {
        window_.setWindowInternal(replacementDevice_->GetPlatformWindowInternal(),
                                  replacementDevice_->GetWindowHandleInternal());
    }
}

void Game::Dispose()
{
    Dispose(true);
}

// A second call finds the game disposed and does nothing: components and the
// manager are not disposed twice and Disposed is raised once.
void Game::Dispose(bool disposing)
{
    if (!disposing || isDisposed_) {
        return;
    }
    std::vector<IGameComponent*> snapshot(components_.begin(), components_.end());
    const auto keepAlive = components_.OwnedComponentsSnapshot();
    for (IGameComponent* component : snapshot) {
        if (auto* disposable = dynamic_cast<System::IDisposable*>(component)) {
            disposable->Dispose();
        }
    }
    if (auto* disposable = dynamic_cast<System::IDisposable*>(graphicsDeviceManager_)) {
        disposable->Dispose();
    }
    if (graphicsDeviceService_) {
        graphicsDeviceService_->getDeviceCreatedEvent().Remove(deviceCreatedToken_);
        graphicsDeviceService_->getDeviceDisposingEvent().Remove(deviceDisposingToken_);
        deviceCreatedToken_ = 0;
        deviceDisposingToken_ = 0;
    }
    isDisposed_ = true;
    Disposed.Raise(this, System::EventArgs::Empty);
}

// --- Events and activation ---

void Game::PollEvents()
{
    // An input callback may run a modal frame, which polls again: the batch
    // walked here must not be the member that the nested poll refills.
    std::vector<VRA::Platform::PlatformEvent> batch = std::move(eventBatch_);
    platform_->PollEvents(batch);
    for (const auto& event : batch) {
        VRA::Internal::Input::PlatformInputBridge::ProcessEvent(event);
        HandleEvent(event);
    }
    eventBatch_ = std::move(batch);
    UpdateKeyboardDrivenInput();
    if (auto* mouse = platform_->GetMouse()) {
        mouse->Update();
    }
    if (platform_->IsSubsystemInitialized(VRA::Platform::PlatformSubsystem::Gamepad)) {
        if (auto* gamepad = platform_->GetGamepad()) {
            gamepad->Update();
        }
        if (auto* joystick = platform_->GetJoystick()) {
            joystick->Update();
        }
    }
}

// The keyboard drives the emulated accelerometer and gamepad and the window's
// orientation keys, but not while the game is inactive or the Guide is modal;
// a handler may change that between the calls, so it is asked before each.
void Game::UpdateKeyboardDrivenInput()
{
    auto* keyboard = platform_->GetKeyboard();
    VRA::Platform::KeyboardSnapshot snapshot;
    if (keyboard != nullptr) {
        keyboard->Update();
        snapshot = keyboard->GetSnapshot();
    }
    const auto allowed = [this, keyboard] { return keyboard != nullptr && isActive_ && !OverlayIsModal(); };
    VRA::Platform::KeyboardAccelerometer::Update(snapshot, allowed());
    VRA::Platform::KeyboardGamepad::Update(snapshot, allowed());
    window_.updateKeyboardOrientation(snapshot, allowed());
}

void Game::HandleEvent(const VRA::Platform::PlatformEvent& event)
{
    if (std::holds_alternative<VRA::Platform::QuitEvent>(event)) {
        StopRunning();
    } else if (const auto* window = std::get_if<VRA::Platform::WindowEvent>(&event)) {
        HandleWindowEvent(*window);
    } else if (const auto* lifecycle = std::get_if<VRA::Platform::AppLifecycleEvent>(&event)) {
        HandleLifecycleEvent(*lifecycle);
    } else if (const auto* key = std::get_if<VRA::Platform::KeyEvent>(&event)) {
        HandleKeyEvent(*key);
    } else if (const auto* drop = std::get_if<VRA::Platform::DropEvent>(&event)) {
        window_.OnDropEXT(*drop);
    }
}

void Game::HandleKeyEvent(const VRA::Platform::KeyEvent& event)
{
    using namespace VRA::Internal::Runtime;
    const int hotkey = ClassifyDebugContextHotkey(event, DebugContextHotkeysEnabled());
    auto* renderer = getGraphicsDeviceProperty().GetRenderer();
    if (!renderer) {
        return;
    }
    if (hotkey == 1) {
        renderer->DebugSimulateContextLoss();
    } else if (hotkey == 2) {
        renderer->DebugRestoreContext();
    }
}

void Game::HandleWindowEvent(const VRA::Platform::WindowEvent& event)
{
    using Kind = VRA::Platform::WindowEventKind;
    switch (event.kind) {
    case Kind::Exposed:
    case Kind::Minimized:
    case Kind::Maximized:
    case Kind::Restored:
    case Kind::DisplayChanged:
        InvalidateSurface(event.windowId);
        break;
    case Kind::Resized:
    case Kind::PixelSizeChanged:
    case Kind::DisplayScaleChanged:
        window_.updateFromPlatform();
        getGraphicsDeviceProperty().UpdateViewportFromWindow();
        InvalidateSurface(event.windowId);
        break;
    case Kind::FocusGained:
        setIsActiveProperty(true);
        InvalidateSurface(event.windowId);
        break;
    case Kind::FocusLost:
        setIsActiveProperty(false);
        break;
    case Kind::CloseRequested:
        StopRunning();
        break;
    case Kind::EnteredFullscreen:
    case Kind::LeftFullscreen:
        if (auto* manager = dynamic_cast<GraphicsDeviceManager*>(graphicsDeviceManager_)) {
            manager->setIsFullScreenProperty(event.kind == Kind::EnteredFullscreen);
        }
        InvalidateSurface(event.windowId);
        break;
    default:
        break;
    }
}

void Game::HandleLifecycleEvent(const VRA::Platform::AppLifecycleEvent& event)
{
    using Kind = VRA::Platform::AppLifecycleKind;
    switch (event.kind) {
    case Kind::WillEnterBackground:
        setIsActiveProperty(false);
        break;
    case Kind::DidEnterForeground:
        previousCounter_ = 0;
        accumulatedElapsedTime_ = TimeSpan::Zero;
        ResetElapsedTime();
        setIsActiveProperty(true);
        InvalidateSurface(0);
        break;
    case Kind::LowMemory:
        VRA::Logger::Warn("Game: the operating system reported low memory.", VRA::LogCategory::APPLICATION);
        break;
    case Kind::Terminating:
        StopRunning();
        break;
    }
}

void Game::InvalidateSurface(std::uint32_t windowId)
{
    if (auto* renderer = getGraphicsDeviceProperty().GetRenderer()) {
        renderer->OnSurfaceInvalidated(windowId);
    }
}

void Game::WaitWhileSuspended()
{
    platform_->Delay(16);
    PollEvents();
}

VRA::Internal::Runtime::IGameOverlay* Game::FindOverlay()
{
    return services_.GetService<VRA::Internal::Runtime::IGameOverlay>();
}

bool Game::OverlayIsModal()
{
    auto* overlay = FindOverlay();
    return overlay && overlay->isModalVisible();
}

bool Game::getIsActiveProperty()
{
    return isActive_ && !OverlayIsModal();
}

void Game::setIsActiveProperty(bool value)
{
    if (value == isActive_) {
        return;
    }
    isActive_ = value;
    if (value) {
        OnActivated(this, System::EventArgs::Empty);
    } else {
        OnDeactivated(this, System::EventArgs::Empty);
    }
}

void Game::setIsMouseVisibleProperty(bool value)
{
    if (value == isMouseVisible_) {
        return;
    }
    isMouseVisible_ = value;
    auto* mouse = platform_->GetMouse();
    if (getGraphicsDeviceProperty().GetPlatformWindowInternal() && mouse) {
        mouse->SetCursorVisible(value);
    }
}

void Game::BeforeLoop()
{
    auto lease = AcquireFrameLease();
    if (!isActive_) {
        isActive_ = true;
        OnActivated(this, System::EventArgs::Empty);
    }
}

void Game::OnActivated(System::Object*, const System::EventArgs& args)
{
    ThrowIfDisposed();
    Activated.Raise(this, args);
}

void Game::OnDeactivated(System::Object*, const System::EventArgs& args)
{
    ThrowIfDisposed();
    Deactivated.Raise(this, args);
}

void Game::OnExiting(System::Object*, const System::EventArgs& args)
{
    Exiting.Raise(nullptr, args);
}

bool Game::RunModalFrame()
{
    if (isDisposed_ || !initialized_ || !isRunning_) {
        return false;
    }
    PollEvents();
    if (!isRunning_) {
        return false;
    }
    if (BeginDraw()) {
        getGraphicsDeviceProperty().Clear(Color::Black);
        if (auto* overlay = FindOverlay()) {
            overlay->draw();
        }
        EndDraw();
    }
    platform_->Delay(16);
    return true;
}

}  // namespace Microsoft::Xna::Framework

namespace VRA::Internal::Runtime {

IModalFrames* activeModalFrames()
{
    return Microsoft::Xna::Framework::ActiveModalFrames();
}

}  // namespace VRA::Internal::Runtime
