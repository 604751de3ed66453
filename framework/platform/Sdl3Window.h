#pragma once

#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/sdl3compat/SdlTypes.h"

#include <memory>

namespace VRA::Platform::Sdl3 {

// One SDL window. An owning wrapper destroys the window; a wrapper holding a
// keep-alive handle leaves that decision to the handle's last holder.
class Sdl3Window final : public IPlatformWindow {
public:
    using KeepAlive = std::shared_ptr<Sdl::Window>;

    Sdl3Window(Sdl::Window* window, bool ownsWindow, KeepAlive keepAlive);
    ~Sdl3Window() override;

    Sdl::Window* GetSdlWindow() const;

    std::uint32_t GetId() const override;
    void* GetWindowHandle() const override;
    NativeWindowHandle GetNativeHandle() const override;
    std::string GetTitle() const override;
    void SetTitle(const std::string& title) override;
    WindowBounds GetClientBounds() const override;
    std::pair<std::int32_t, std::int32_t> GetPixelSize() const override;
    void SetSize(std::int32_t width, std::int32_t height) override;
    void CenterOnDisplay() override;
    float GetDisplayScale() const override;
    bool IsResizable() const override;
    void SetResizable(bool resizable) override;
    bool IsBorderless() const override;
    void SetBorderless(bool borderless) override;
    void SetFullscreenMode(WindowFullscreenMode mode) override;
    WindowFullscreenMode GetFullscreenMode() const override;
    void Show() override;
    void Hide() override;
    void Minimize() override;
    void Maximize() override;
    void Restore() override;
    bool Sync() override;
    bool HasFocus() const override;
    bool IsMinimized() const override;
    std::string GetDisplayName() const override;
    void SetSupportedOrientations(ScreenOrientation orientations) override;

private:
    bool hasFlag(Sdl::WindowFlags flag) const;
    bool chooseExclusiveMode(std::int32_t width, std::int32_t height, const char* operation);

    Sdl::Window* window_;
    bool ownsWindow_;
    KeepAlive keepAlive_;
    // Refreshed only from values SDL actually returned.
    mutable WindowBounds bounds_;
};

// The window system behind SDL's current video driver.
NativeWindowSystem DetectNativeWindowSystem();

}  // namespace VRA::Platform::Sdl3
