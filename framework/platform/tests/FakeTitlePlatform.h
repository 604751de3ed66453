#pragma once

#include "framework/platform/IPlatform.h"
#include "framework/platform/IPlatformFileSystem.h"
#include "framework/platform/IPlatformSurfacePresenter.h"
#include "framework/platform/IPlatformWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VraTest {

// A file system that only knows its base path and counts how often it is asked.
class FakeBasePathFileSystem : public VRA::Platform::IPlatformFileSystem {
public:
    std::string GetBasePath() const override
    {
        ++basePathQueries;
        return basePath;
    }
    std::string GetPreferencesPath(const std::string&, const std::string&) const override { return {}; }
    std::string GetUserFolder(VRA::Platform::UserFolder) const override { return {}; }
    bool TryLoadFile(const std::string&, std::vector<std::uint8_t>&) const override { return false; }
    bool TryLoadFileIgnoringCase(const std::string&, std::vector<std::uint8_t>&) const override { return false; }
    void CreateDirectory(const std::string&) override {}

    std::string basePath;
    mutable int basePathQueries = 0;
};

// A platform with a file system and nothing else.
class FakeTitlePlatform : public VRA::Platform::IPlatform {
public:
    const std::string& GetName() const override { return name; }
    VRA::Platform::PlatformCapabilities GetCapabilities() const override { return {}; }
    void AcquireSubsystem(VRA::Platform::PlatformSubsystem) override {}
    void ReleaseSubsystem(VRA::Platform::PlatformSubsystem) override {}
    bool IsSubsystemInitialized(VRA::Platform::PlatformSubsystem) const override { return false; }
    std::unique_ptr<VRA::Platform::IPlatformWindow> CreateWindow(const VRA::Platform::WindowDescription&) override
    {
        return nullptr;
    }
    void PollEvents(std::vector<VRA::Platform::PlatformEvent>& events) override { events.clear(); }
    std::uint64_t GetPerformanceCounter() const override { return 0; }
    std::uint64_t GetPerformanceFrequency() const override { return 1000; }
    std::uint64_t GetTicksMilliseconds() const override { return 0; }
    void Delay(std::uint32_t) override {}
    VRA::Platform::IPlatformKeyboard* GetKeyboard() override { return nullptr; }
    VRA::Platform::IPlatformMouse* GetMouse() override { return nullptr; }
    VRA::Platform::IPlatformGamepad* GetGamepad() override { return nullptr; }
    VRA::Platform::IPlatformJoystick* GetJoystick() override { return nullptr; }
    VRA::Platform::IPlatformTextInput* GetTextInput() override { return nullptr; }
    VRA::Platform::IPlatformSensors* GetSensors() override { return nullptr; }
    VRA::Platform::IPlatformHaptics* GetHaptics() override { return nullptr; }
    VRA::Platform::IPlatformInputDevices* GetInputDevices() override { return nullptr; }
    VRA::Platform::IPlatformClipboard* GetClipboard() override { return nullptr; }
    VRA::Platform::IPlatformDisplays* GetDisplays() override { return nullptr; }
    VRA::Platform::IPlatformDialogs* GetDialogs() override { return nullptr; }
    VRA::Platform::IPlatformFileSystem* GetFileSystem() override { return &fileSystem; }
    VRA::Platform::IPlatformSystemInfo* GetSystemInfo() override { return nullptr; }
    VRA::Platform::IPlatformGlContext* GetGlContext() override { return nullptr; }
    std::unique_ptr<VRA::Platform::IPlatformSurfacePresenter> CreateSurfacePresenter(
        VRA::Platform::IPlatformWindow&) override
    {
        return nullptr;
    }
    VRA::Platform::IPlatformTray* GetTrayService() override { return nullptr; }
    VRA::Platform::IPlatformCameraProvider* GetCameraService() override { return nullptr; }

    std::string name = "FakeTitle";
    FakeBasePathFileSystem fileSystem;
};

}  // namespace VraTest
