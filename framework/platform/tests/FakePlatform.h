#pragma once

#include "framework/platform/IPlatform.h"
#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/PlatformException.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace VRA::Platform::Testing {

// A platform that only records what is asked of it; its failures are scripted.
class FakePlatform : public IPlatform {
public:
    explicit FakePlatform(std::string name = "Fake") : name_(std::move(name)) {}

    std::vector<std::string> calls;
    std::map<PlatformSubsystem, int> held;
    bool failAcquire = false;
    std::vector<PlatformSubsystem> failAcquireOf;
    bool failRelease = false;
    PlatformCapabilities capabilities;

    const std::string& GetName() const override { return name_; }
    PlatformCapabilities GetCapabilities() const override { return capabilities; }

    void AcquireSubsystem(PlatformSubsystem subsystem) override
    {
        calls.push_back("acquire " + ToString(subsystem));
        if (failAcquire || std::find(failAcquireOf.begin(), failAcquireOf.end(), subsystem) != failAcquireOf.end()) {
            throw PlatformException("AcquireSubsystem(" + ToString(subsystem) + ")", "scripted failure");
        }
        ++held[subsystem];
    }

    void ReleaseSubsystem(PlatformSubsystem subsystem) override
    {
        calls.push_back("release " + ToString(subsystem));
        if (failRelease) {
            throw PlatformException("ReleaseSubsystem", "scripted failure");
        }
        --held[subsystem];
    }

    bool IsSubsystemInitialized(PlatformSubsystem subsystem) const override
    {
        const auto found = held.find(subsystem);
        return found != held.end() && found->second > 0;
    }

    std::unique_ptr<IPlatformWindow> CreateWindow(const WindowDescription&) override { return nullptr; }
    void PollEvents(std::vector<PlatformEvent>& events) override { events.clear(); }
    std::uint64_t GetPerformanceCounter() const override { return 0; }
    std::uint64_t GetPerformanceFrequency() const override { return 1; }
    std::uint64_t GetTicksMilliseconds() const override { return 0; }
    void Delay(std::uint32_t) override {}
    IPlatformKeyboard* GetKeyboard() override { return nullptr; }
    IPlatformMouse* GetMouse() override { return nullptr; }
    IPlatformGamepad* GetGamepad() override { return nullptr; }
    IPlatformJoystick* GetJoystick() override { return nullptr; }
    IPlatformTextInput* GetTextInput() override { return nullptr; }
    IPlatformSensors* GetSensors() override { return nullptr; }
    IPlatformHaptics* GetHaptics() override { return nullptr; }
    IPlatformInputDevices* GetInputDevices() override { return nullptr; }
    IPlatformClipboard* GetClipboard() override { return nullptr; }
    IPlatformDisplays* GetDisplays() override { return nullptr; }
    IPlatformDialogs* GetDialogs() override { return nullptr; }
    IPlatformFileSystem* GetFileSystem() override { return nullptr; }
    IPlatformSystemInfo* GetSystemInfo() override { return nullptr; }
    IPlatformGlContext* GetGlContext() override { return nullptr; }
    std::unique_ptr<IPlatformSurfacePresenter> CreateSurfacePresenter(IPlatformWindow&) override
    {
        return nullptr;
    }
    IPlatformTray* GetTrayService() override { return nullptr; }
    IPlatformCameraProvider* GetCameraService() override { return nullptr; }

private:
    std::string name_;
};

}  // namespace VRA::Platform::Testing
