#include "framework/app/GameWindow.h"

#include "runtime/InvalidOperationException.h"

#include <bit>
#include <initializer_list>
#include <utility>

namespace Microsoft::Xna::Framework {

namespace {

using VRA::Platform::WindowFullscreenMode;

constexpr std::uint16_t keyLeft = 37;
constexpr std::uint16_t keyUp = 38;
constexpr std::uint16_t keyRight = 39;

constexpr std::uint32_t heldUp = 1;
constexpr std::uint32_t heldLeft = 2;
constexpr std::uint32_t heldRight = 4;

constexpr DisplayOrientation landscapes = DisplayOrientation::LandscapeLeft | DisplayOrientation::LandscapeRight;

bool IsTall(std::int32_t width, std::int32_t height)
{
    return width < height;
}

// The first of `candidates` that `set` contains; Default when none.
DisplayOrientation FirstIn(DisplayOrientation set, std::initializer_list<DisplayOrientation> candidates)
{
    for (const DisplayOrientation candidate : candidates) {
        if (SharesOrientation(set, candidate)) {
            return candidate;
        }
    }
    return DisplayOrientation::Default;
}

// `current` when it suits the request and the size, else the first fitting orientation.
DisplayOrientation SelectOrientation(
    DisplayOrientation current, DisplayOrientation requested, std::int32_t width, std::int32_t height)
{
    const bool tall = IsTall(width, height);
    if (requested == DisplayOrientation::Default) {
        if (tall) {
            return SharesOrientation(current, DisplayOrientation::Portrait) ? current : DisplayOrientation::Portrait;
        }
        return SharesOrientation(current, landscapes) ? current : DisplayOrientation::LandscapeLeft;
    }
    if (SharesOrientation(current, requested)) {
        return current;
    }
    if (tall) {
        return FirstIn(requested,
            {DisplayOrientation::Portrait, DisplayOrientation::LandscapeLeft, DisplayOrientation::LandscapeRight});
    }
    return FirstIn(requested,
        {DisplayOrientation::LandscapeLeft, DisplayOrientation::Portrait, DisplayOrientation::LandscapeRight});
}

}  // namespace

GameWindow::GameWindow(VRA::Platform::IPlatformWindow* window)
{
    setWindowInternal(window, 0);
}

const std::string& GameWindow::GetTypeName() const
{
    static const std::string name = "Microsoft.Xna.Framework.GameWindow";
    return name;
}

void GameWindow::SetTitle(const std::string& title)
{
    if (platformWindow_ != nullptr) {
        platformWindow_->SetTitle(title);
    }
}

const std::string& GameWindow::getTitleProperty() const
{
    return title_;
}

void GameWindow::setTitleProperty(const std::string& title)
{
    if (title == title_) {
        return;
    }
    title_ = title;
    SetTitle(title_);
}

bool GameWindow::getAllowUserResizingProperty() const
{
    return platformWindow_ != nullptr ? platformWindow_->IsResizable() : allowUserResizing_;
}

void GameWindow::setAllowUserResizingProperty(bool allow)
{
    allowUserResizing_ = allow;
    if (platformWindow_ != nullptr) {
        platformWindow_->SetResizable(allow);
    }
}

bool GameWindow::getIsBorderlessEXTProperty() const
{
    return platformWindow_ != nullptr ? platformWindow_->IsBorderless() : isBorderless_;
}

void GameWindow::setIsBorderlessEXTProperty(bool borderless)
{
    isBorderless_ = borderless;
    if (platformWindow_ != nullptr) {
        platformWindow_->SetBorderless(borderless);
    }
}

Rectangle GameWindow::getClientBoundsProperty() const
{
    return computeClientBounds();
}

DisplayOrientation GameWindow::getCurrentOrientationProperty() const
{
    return currentOrientation_;
}

void GameWindow::setCurrentOrientationProperty(DisplayOrientation orientation)
{
    if (orientation == currentOrientation_) {
        return;
    }
    currentOrientation_ = orientation;
    OnOrientationChanged();
}

std::uint64_t GameWindow::getHandleProperty() const
{
    return handle_;
}

const std::string& GameWindow::getScreenDeviceNameProperty() const
{
    return screenDeviceName_;
}

bool GameWindow::getKeyboardOrientationEmulationEnabledEXT() const
{
    return keyboardOrientationEmulationEnabled_;
}

void GameWindow::setKeyboardOrientationEmulationEnabledEXT(bool enabled)
{
    if (enabled == keyboardOrientationEmulationEnabled_) {
        return;
    }
    keyboardOrientationEmulationEnabled_ = enabled;
    platformOrientationRefreshPending_ = !enabled;
    keyboardOrientation_ = DisplayOrientation::Default;
    heldOrientationKeys_ = 0;
    notifyKeyboardOrientationChanged();
}

void GameWindow::setWindowInternal(VRA::Platform::IPlatformWindow* window, std::uint64_t handle)
{
    platformWindow_ = window;
    handle_ = handle;
    if (window != nullptr) {
        title_ = window->GetTitle();
        allowUserResizing_ = window->IsResizable();
        isBorderless_ = window->IsBorderless();
    }
    refreshCachedPlatformState(false);
}

VRA::Platform::IPlatformWindow* GameWindow::getPlatformWindowInternal() const
{
    return platformWindow_;
}

VRA::Platform::NativeWindowHandle GameWindow::GetNativeWindowHandleEXT() const
{
    return platformWindow_ != nullptr ? platformWindow_->GetNativeHandle() : VRA::Platform::NativeWindowHandle{};
}

void GameWindow::MinimizeEXT()
{
    if (platformWindow_ != nullptr) {
        platformWindow_->Minimize();
    }
}

void GameWindow::RestoreEXT()
{
    if (platformWindow_ != nullptr) {
        platformWindow_->Restore();
    }
}

void GameWindow::OnActivated()
{
}

void GameWindow::OnDeactivated()
{
}

void GameWindow::OnPaint()
{
}

void GameWindow::OnClientSizeChanged()
{
    ClientSizeChanged.Raise(this, System::EventArgs::Empty);
}

void GameWindow::OnOrientationChanged()
{
    OrientationChanged.Raise(this, System::EventArgs::Empty);
}

void GameWindow::OnScreenDeviceNameChanged()
{
    ScreenDeviceNameChanged.Raise(this, System::EventArgs::Empty);
}

void GameWindow::SetLogicalSizeProviderEXT(LogicalSizeProvider provider)
{
    logicalSizeProvider_ = std::move(provider);
}

Rectangle GameWindow::queryClientBoundsFromPlatform() const
{
    return computeClientBounds();
}

std::string GameWindow::queryScreenDeviceNameFromPlatform() const
{
    if (platformWindow_ != nullptr) {
        std::string name = platformWindow_->GetDisplayName();
        if (!name.empty()) {
            return name;
        }
    }
    return screenDeviceName_;
}

void GameWindow::refreshCachedPlatformState(bool raiseEvents)
{
    const std::string oldName = screenDeviceName_;
    const std::int32_t oldWidth = clientBounds_.Width;
    const std::int32_t oldHeight = clientBounds_.Height;
    const DisplayOrientation oldOrientation = currentOrientation_;

    clientBounds_ = computeClientBounds();
    std::string name = queryScreenDeviceNameFromPlatform();
    if (!name.empty()) {
        screenDeviceName_ = std::move(name);
    }
    std::int32_t width = clientBounds_.Width;
    std::int32_t height = clientBounds_.Height;
    applyLogicalSize(width, height);
    if (!keyboardOrientationEmulationEnabled_) {
        if (width > 0 && height > 0) {
            const DisplayOrientation candidate =
                IsTall(width, height) ? DisplayOrientation::Portrait : DisplayOrientation::LandscapeLeft;
            if (SharesOrientation(candidate, supportedOrientations_)) {
                currentOrientation_ = candidate;
            }
        } else {
            currentOrientation_ = DisplayOrientation::Default;
        }
    }
    if (!raiseEvents) {
        return;
    }
    if (clientBounds_.Width != oldWidth || clientBounds_.Height != oldHeight) {
        OnClientSizeChanged();
    }
    if (screenDeviceName_ != oldName) {
        OnScreenDeviceNameChanged();
    }
    if (currentOrientation_ != oldOrientation) {
        OnOrientationChanged();
    }
}

void GameWindow::updateFromPlatform()
{
    refreshCachedPlatformState(true);
}

void GameWindow::BeginScreenDeviceChange(bool willBeFullScreen)
{
    willBeFullScreen_ = willBeFullScreen;
    inScreenDeviceChange_ = true;
}

void GameWindow::EndScreenDeviceChange(
    const std::string& screenDeviceName, std::int32_t clientWidth, std::int32_t clientHeight)
{
    if (!inScreenDeviceChange_) {
        throw System::InvalidOperationException("BeginScreenDeviceChange must be called first.");
    }
    const std::string oldName = screenDeviceName_;
    const std::int32_t oldWidth = clientBounds_.Width;
    const std::int32_t oldHeight = clientBounds_.Height;
    if (platformWindow_ != nullptr) {
        const WindowFullscreenMode mode =
            willBeFullScreen_ ? WindowFullscreenMode::ExclusiveFullscreen : WindowFullscreenMode::Windowed;
        if (clientWidth > 0 && clientHeight > 0) {
            platformWindow_->SetSize(clientWidth, clientHeight);
            platformWindow_->Sync();
            platformWindow_->SetFullscreenMode(mode);
            if (platformWindow_->GetFullscreenMode() == WindowFullscreenMode::Windowed) {
                platformWindow_->CenterOnDisplay();
            }
        } else {
            platformWindow_->SetFullscreenMode(mode);
        }
    }
    screenDeviceName_ = screenDeviceName;
    refreshCachedPlatformState(false);
    if (clientBounds_.Width != oldWidth || clientBounds_.Height != oldHeight) {
        OnClientSizeChanged();
    }
    if (screenDeviceName_ != oldName) {
        OnScreenDeviceNameChanged();
    }
    inScreenDeviceChange_ = false;
}

void GameWindow::EndScreenDeviceChange(const std::string& screenDeviceName)
{
    const Rectangle bounds = platformWindow_ != nullptr ? computeClientBounds() : clientBounds_;
    EndScreenDeviceChange(screenDeviceName, bounds.Width, bounds.Height);
}

void GameWindow::SetSupportedOrientations(DisplayOrientation orientations)
{
    supportedOrientations_ = orientations;
    if (platformWindow_ != nullptr) {
        platformWindow_->SetSupportedOrientations(
            static_cast<VRA::Platform::ScreenOrientation>(static_cast<std::int32_t>(orientations) & 7));
    }
    if (keyboardOrientationEmulationEnabled_ || currentOrientation_ == DisplayOrientation::Default
        || SharesOrientation(currentOrientation_, orientations)) {
        return;
    }
    currentOrientation_ = FirstIn(orientations,
        {DisplayOrientation::Portrait, DisplayOrientation::LandscapeLeft, DisplayOrientation::LandscapeRight});
    OnOrientationChanged();
}

DisplayOrientation GameWindow::resolveSupportedOrientations(
    DisplayOrientation requested, std::int32_t width, std::int32_t height)
{
    if (requested != DisplayOrientation::Default) {
        return requested;
    }
    return IsTall(width, height) ? DisplayOrientation::Portrait : landscapes;
}

DisplayOrientation GameWindow::selectDeviceOrientation(
    DisplayOrientation requested, std::int32_t width, std::int32_t height) const
{
    return SelectOrientation(currentOrientation_, requested, width, height);
}

DisplayOrientation GameWindow::selectKeyboardOrientation(
    DisplayOrientation requested, std::int32_t width, std::int32_t height) const
{
    const bool keyboardFits = requested == DisplayOrientation::Default
        ? SharesOrientation(keyboardOrientation_, IsTall(width, height) ? DisplayOrientation::Portrait : landscapes)
        : SharesOrientation(keyboardOrientation_, requested);
    return keyboardFits ? keyboardOrientation_ : selectDeviceOrientation(requested, width, height);
}

DisplayOrientation GameWindow::orientationFromBounds(const Rectangle& bounds) const
{
    if (bounds.Width <= 0 || bounds.Height <= 0) {
        return DisplayOrientation::Default;
    }
    return IsTall(bounds.Width, bounds.Height) ? DisplayOrientation::Portrait : DisplayOrientation::LandscapeLeft;
}

bool GameWindow::orientationIsSupported(DisplayOrientation orientation) const
{
    return orientation == DisplayOrientation::Default || SharesOrientation(orientation, supportedOrientations_);
}

void GameWindow::updateKeyboardOrientation(const VRA::Platform::KeyboardSnapshot& keys, bool allowed)
{
    if (!keyboardOrientationEmulationEnabled_) {
        return;
    }
    if (!allowed || keys.keys.empty()) {
        heldOrientationKeys_ = 0;
        return;
    }
    std::uint32_t held = 0;
    for (const std::uint16_t key : keys.keys) {
        if (key == keyUp) {
            held |= heldUp;
        } else if (key == keyLeft) {
            held |= heldLeft;
        } else if (key == keyRight) {
            held |= heldRight;
        }
    }
    const std::uint32_t previous = std::exchange(heldOrientationKeys_, held);
    if (held == 0 || held == previous || std::popcount(held) > 1) {
        return;
    }
    const DisplayOrientation target = held == heldUp ? DisplayOrientation::Portrait
        : held == heldLeft                          ? DisplayOrientation::LandscapeLeft
                                                    : DisplayOrientation::LandscapeRight;
    if (target == keyboardOrientation_) {
        return;
    }
    keyboardOrientation_ = target;
    notifyKeyboardOrientationChanged();
}

void GameWindow::OnDropEXT(const VRA::Platform::DropEvent& event)
{
    using VRA::Platform::DropKind;
    switch (event.kind) {
    case DropKind::Begin:
        pendingDroppedFiles_.clear();
        pendingDroppedTexts_.clear();
        return;
    case DropKind::File:
        pendingDroppedFiles_.push_back(event.data);
        return;
    case DropKind::Text:
        pendingDroppedTexts_.push_back(event.data);
        return;
    case DropKind::Complete:
        break;
    default:
        return;
    }
    // Taken out first: a handler may start the next drop.
    std::vector<std::string> files = std::exchange(pendingDroppedFiles_, {});
    std::vector<std::string> texts = std::exchange(pendingDroppedTexts_, {});
    if (!files.empty()) {
        FileDropEXT.Raise(this, FileDropEventArgsEXT(std::move(files)));
    }
    for (std::string& text : texts) {
        TextDropEXT.Raise(this, TextDropEventArgsEXT(std::move(text)));
    }
}

DisplayOrientation GameWindow::getKeyboardOrientationInternal() const
{
    return keyboardOrientation_;
}

bool GameWindow::isPlatformOrientationRefreshPendingInternal() const
{
    return platformOrientationRefreshPending_;
}

void GameWindow::clearPlatformOrientationRefreshPendingInternal()
{
    platformOrientationRefreshPending_ = false;
}

void GameWindow::setKeyboardOrientationChangedInternal(std::function<void()> callback)
{
    keyboardOrientationChanged_ = std::move(callback);
}

Rectangle GameWindow::computeClientBounds() const
{
    if (platformWindow_ == nullptr) {
        return clientBounds_;
    }
    const VRA::Platform::WindowBounds bounds = platformWindow_->GetClientBounds();
    std::int32_t width = bounds.Width;
    std::int32_t height = bounds.Height;
    if (logicalSizeProvider_ && platformWindow_->GetFullscreenMode() != WindowFullscreenMode::Windowed) {
        applyLogicalSize(width, height);
    }
    return Rectangle(bounds.X, bounds.Y, width, height);
}

void GameWindow::applyLogicalSize(std::int32_t& width, std::int32_t& height) const
{
    if (!logicalSizeProvider_) {
        return;
    }
    std::int32_t logicalWidth = 0;
    std::int32_t logicalHeight = 0;
    if (logicalSizeProvider_(logicalWidth, logicalHeight) && logicalWidth > 0 && logicalHeight > 0) {
        width = logicalWidth;
        height = logicalHeight;
    }
}

void GameWindow::notifyKeyboardOrientationChanged() const
{
    if (keyboardOrientationChanged_) {
        keyboardOrientationChanged_();
    }
}

}  // namespace Microsoft::Xna::Framework
