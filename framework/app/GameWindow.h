#pragma once

#include "framework/graphics/DisplayOrientation.h"
#include "framework/app/FileDropEventArgsEXT.h"
#include "framework/app/TextDropEventArgsEXT.h"
#include "framework/math/Rectangle.h"
#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/KeyboardSnapshot.h"
#include "framework/platform/NativeWindowHandle.h"
#include "framework/platform/PlatformEvent.h"

#include "runtime/EventArgs.h"
#include "runtime/EventHandler.h"
#include "runtime/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Microsoft::Xna::Framework {

// The game's view of its one window. The graphics device owns the platform
// window; this keeps a cache of its state, derives the display orientation,
// raises the window events and turns drag-and-drop into file and text drops.
// Main thread only.
class GameWindow : public System::Object {
public:
    // Supplies the logical back-buffer size; false when it has none.
    using LogicalSizeProvider = std::function<bool(std::int32_t& width, std::int32_t& height)>;

    System::EventHandler<System::EventArgs> ClientSizeChanged;
    System::EventHandler<System::EventArgs> OrientationChanged;
    System::EventHandler<System::EventArgs> ScreenDeviceNameChanged;
    System::EventHandler<FileDropEventArgsEXT> FileDropEXT;
    System::EventHandler<TextDropEventArgsEXT> TextDropEXT;

    GameWindow() = default;
    explicit GameWindow(VRA::Platform::IPlatformWindow* window);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    const std::string& GetTypeName() const override;
    // Passes the title to the bound window.
    virtual void SetTitle(const std::string& title);

    const std::string& getTitleProperty() const;
    void setTitleProperty(const std::string& title);
    bool getAllowUserResizingProperty() const;
    void setAllowUserResizingProperty(bool allow);
    bool getIsBorderlessEXTProperty() const;
    void setIsBorderlessEXTProperty(bool borderless);
    Rectangle getClientBoundsProperty() const;
    DisplayOrientation getCurrentOrientationProperty() const;
    // For the graphics device manager.
    void setCurrentOrientationProperty(DisplayOrientation orientation);
    std::uint64_t getHandleProperty() const;
    const std::string& getScreenDeviceNameProperty() const;
    bool getKeyboardOrientationEmulationEnabledEXT() const;
    void setKeyboardOrientationEmulationEnabledEXT(bool enabled);

    // Binds the device's window (may be null) and reads its state.
    void setWindowInternal(VRA::Platform::IPlatformWindow* window, std::uint64_t handle);
    VRA::Platform::IPlatformWindow* getPlatformWindowInternal() const;
    VRA::Platform::NativeWindowHandle GetNativeWindowHandleEXT() const;
    void MinimizeEXT();
    void RestoreEXT();

    void OnActivated();
    void OnDeactivated();
    void OnPaint();
    void OnClientSizeChanged();
    void OnOrientationChanged();
    void OnScreenDeviceNameChanged();

    void SetLogicalSizeProviderEXT(LogicalSizeProvider provider);
    Rectangle queryClientBoundsFromPlatform() const;
    std::string queryScreenDeviceNameFromPlatform() const;
    void refreshCachedPlatformState(bool raiseEvents);
    void updateFromPlatform();

    void BeginScreenDeviceChange(bool willBeFullScreen);
    // Throws InvalidOperationException without a preceding Begin. A size of
    // 0 or less leaves the window's size and position alone.
    void EndScreenDeviceChange(const std::string& screenDeviceName, std::int32_t clientWidth,
        std::int32_t clientHeight);
    void EndScreenDeviceChange(const std::string& screenDeviceName);

    void SetSupportedOrientations(DisplayOrientation orientations);
    static DisplayOrientation resolveSupportedOrientations(
        DisplayOrientation requested, std::int32_t width, std::int32_t height);
    DisplayOrientation selectDeviceOrientation(DisplayOrientation requested, std::int32_t width,
        std::int32_t height) const;
    DisplayOrientation selectKeyboardOrientation(DisplayOrientation requested, std::int32_t width,
        std::int32_t height) const;
    DisplayOrientation orientationFromBounds(const Rectangle& bounds) const;
    bool orientationIsSupported(DisplayOrientation orientation) const;

    // Arrow keys rotate the emulated device: Up portrait, Left and Right the
    // landscapes, on the frame where exactly one of them becomes held.
    void updateKeyboardOrientation(const VRA::Platform::KeyboardSnapshot& keys, bool allowed);
    void OnDropEXT(const VRA::Platform::DropEvent& event);

    // The graphics device manager's hooks into the keyboard emulation.
    DisplayOrientation getKeyboardOrientationInternal() const;
    bool isPlatformOrientationRefreshPendingInternal() const;
    void clearPlatformOrientationRefreshPendingInternal();
    void setKeyboardOrientationChangedInternal(std::function<void()> callback);

private:
    Rectangle computeClientBounds() const;
    void applyLogicalSize(std::int32_t& width, std::int32_t& height) const;
    void notifyKeyboardOrientationChanged() const;

    VRA::Platform::IPlatformWindow* platformWindow_ = nullptr;
    std::uint64_t handle_ = 0;
    std::string title_;
    std::string screenDeviceName_;
    Rectangle clientBounds_;
    DisplayOrientation currentOrientation_ = DisplayOrientation::Default;
    DisplayOrientation supportedOrientations_ =
        DisplayOrientation::LandscapeLeft | DisplayOrientation::LandscapeRight | DisplayOrientation::Portrait;
    LogicalSizeProvider logicalSizeProvider_;
    bool allowUserResizing_ = false;
    bool isBorderless_ = false;
    bool willBeFullScreen_ = false;
    bool inScreenDeviceChange_ = false;
    bool keyboardOrientationEmulationEnabled_ = false;
    bool platformOrientationRefreshPending_ = false;
    DisplayOrientation keyboardOrientation_ = DisplayOrientation::Default;
    std::uint32_t heldOrientationKeys_ = 0;
    std::function<void()> keyboardOrientationChanged_;
    std::vector<std::string> pendingDroppedFiles_;
    std::vector<std::string> pendingDroppedTexts_;
};

}  // namespace Microsoft::Xna::Framework
