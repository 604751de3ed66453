#pragma once

#include "framework/platform/IPlatformWindow.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VraTest {

// A window that keeps its state in plain fields and writes every change it
// is asked for into a journal.
class FakePlatformWindow : public VRA::Platform::IPlatformWindow {
public:
    std::uint32_t GetId() const override { return 7; }
    VRA::Platform::NativeWindowHandle GetNativeHandle() const override
    {
        VRA::Platform::NativeWindowHandle handle;
        handle.system = VRA::Platform::NativeWindowSystem::X11;
        handle.windowId = 99;
        return handle;
    }
    std::string GetTitle() const override { return title; }
    void SetTitle(const std::string& value) override
    {
        journal.push_back("SetTitle " + value);
        title = value;
    }
    VRA::Platform::WindowBounds GetClientBounds() const override { return bounds; }
    std::pair<std::int32_t, std::int32_t> GetPixelSize() const override { return {bounds.Width, bounds.Height}; }
    void SetSize(std::int32_t width, std::int32_t height) override
    {
        journal.push_back("SetSize " + std::to_string(width) + "x" + std::to_string(height));
        bounds.Width = width;
        bounds.Height = height;
    }
    void CenterOnDisplay() override { journal.push_back("CenterOnDisplay"); }
    float GetDisplayScale() const override { return 1.0f; }
    bool IsResizable() const override { return resizable; }
    void SetResizable(bool value) override { resizable = value; }
    bool IsBorderless() const override { return borderless; }
    void SetBorderless(bool value) override { borderless = value; }
    void SetFullscreenMode(VRA::Platform::WindowFullscreenMode mode) override
    {
        journal.push_back("SetFullscreenMode " + std::to_string(static_cast<int>(mode)));
        fullscreenMode = mode;
    }
    VRA::Platform::WindowFullscreenMode GetFullscreenMode() const override { return fullscreenMode; }
    void Show() override {}
    void Hide() override {}
    void Minimize() override { journal.push_back("Minimize"); }
    void Maximize() override {}
    void Restore() override { journal.push_back("Restore"); }
    bool Sync() override
    {
        journal.push_back("Sync");
        return true;
    }
    bool HasFocus() const override { return true; }
    bool IsMinimized() const override { return false; }
    std::string GetDisplayName() const override { return displayName; }
    void SetSupportedOrientations(VRA::Platform::ScreenOrientation orientations) override
    {
        journal.push_back("SetSupportedOrientations " + std::to_string(static_cast<int>(orientations)));
    }

    std::string title = "Window";
    VRA::Platform::WindowBounds bounds{10, 20, 800, 480};
    bool resizable = true;
    bool borderless = false;
    VRA::Platform::WindowFullscreenMode fullscreenMode = VRA::Platform::WindowFullscreenMode::Windowed;
    std::string displayName = "Display 1";
    std::vector<std::string> journal;
};

}  // namespace VraTest
