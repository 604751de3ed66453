#pragma once

#include "framework/platform/IPlatformWindow.h"

namespace VRA::Platform::Testing {

// A window of another implementation: answers plainly, owns nothing.
class FakeWindow : public IPlatformWindow {
public:
    std::uint32_t GetId() const override { return 77; }
    NativeWindowHandle GetNativeHandle() const override { return {}; }
    std::string GetTitle() const override { return "fake"; }
    void SetTitle(const std::string&) override {}
    WindowBounds GetClientBounds() const override { return {0, 0, 10, 10}; }
    std::pair<std::int32_t, std::int32_t> GetPixelSize() const override { return {10, 10}; }
    void SetSize(std::int32_t, std::int32_t) override {}
    float GetDisplayScale() const override { return 1.0f; }
    bool IsResizable() const override { return false; }
    void SetResizable(bool) override {}
    bool IsBorderless() const override { return false; }
    void SetBorderless(bool) override {}
    void SetFullscreenMode(WindowFullscreenMode) override {}
    WindowFullscreenMode GetFullscreenMode() const override { return WindowFullscreenMode::Windowed; }
    void Show() override {}
    void Hide() override {}
    void Minimize() override {}
    void Maximize() override {}
    void Restore() override {}
    bool Sync() override { return true; }
    bool HasFocus() const override { return false; }
    bool IsMinimized() const override { return false; }
    std::string GetDisplayName() const override { return {}; }
};

}  // namespace VRA::Platform::Testing
