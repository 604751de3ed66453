#include "framework/platform/CurrentPlatform.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/PlatformFactory.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace VRA::Platform {

namespace {

struct SubsystemPin {
    const void* owner;
    IPlatform* platform;
    PlatformSubsystem subsystem;
};

struct CurrentPlatformState {
    std::mutex mutex;
    IPlatform* installed = nullptr;
    std::unique_ptr<IPlatform> lazyDefault;
    std::list<SubsystemPin> pins;
    Detail::PinTransferFailureHandler transferFailure;
};

// Never destroyed: platforms outlive static destructors in some programs.
CurrentPlatformState& state()
{
    static CurrentPlatformState* const instance = new CurrentPlatformState();
    return *instance;
}

IPlatform* effectivePlatform(CurrentPlatformState& s)
{
    return s.installed != nullptr ? s.installed : s.lazyDefault.get();
}

IPlatform& resolvePlatform(CurrentPlatformState& s)
{
    if (IPlatform* platform = effectivePlatform(s)) {
        return *platform;
    }
    s.lazyDefault = PlatformFactory::Create();
    if (s.lazyDefault == nullptr) {
        throw PlatformException("GetCurrentPlatform", "the default platform could not be created");
    }
    return *s.lazyDefault;
}

void releaseQuietly(IPlatform* platform, PlatformSubsystem subsystem)
{
    try {
        platform->ReleaseSubsystem(subsystem);
    } catch (...) {
        // A failed release leaves nothing for the owner to undo.
    }
}

void reportTransferFailure(CurrentPlatformState& s, const SubsystemPin& pin, std::exception_ptr error)
{
    try {
        if (s.transferFailure) {
            s.transferFailure(pin.owner, pin.subsystem, error);
            return;
        }
        std::string reason = "unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
        std::cerr << "VRA::Platform: the " << ToString(pin.subsystem)
                  << " pin could not move to the new platform and was dropped: " << reason << '\n';
    } catch (...) {
        // Reporting must not stop the switch.
    }
}

void transferPins(CurrentPlatformState& s, IPlatform* from, IPlatform* to)
{
    if (from == to || s.pins.empty()) {
        return;
    }
    for (auto pin = s.pins.begin(); pin != s.pins.end();) {
        if (pin->platform != from) {
            ++pin;
            continue;
        }
        std::exception_ptr failure;
        if (to != nullptr) {
            try {
                to->AcquireSubsystem(pin->subsystem);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        releaseQuietly(from, pin->subsystem);
        if (to != nullptr && failure == nullptr) {
            pin->platform = to;
            ++pin;
            continue;
        }
        if (failure != nullptr) {
            reportTransferFailure(s, *pin, failure);
        }
        pin = s.pins.erase(pin);
    }
}

}  // namespace

IPlatform* GetCurrentPlatform()
{
    CurrentPlatformState& s = state();
    const std::lock_guard lock(s.mutex);
    return &resolvePlatform(s);
}

void SetCurrentPlatform(IPlatform* platform)
{
    CurrentPlatformState& s = state();
    const std::lock_guard lock(s.mutex);
    IPlatform* from = effectivePlatform(s);
    IPlatform* to = platform != nullptr ? platform : s.lazyDefault.get();
    transferPins(s, from, to);
    s.installed = platform;
}

bool HasCurrentPlatform()
{
    CurrentPlatformState& s = state();
    const std::lock_guard lock(s.mutex);
    return effectivePlatform(s) != nullptr;
}

void ResetCurrentPlatform()
{
    CurrentPlatformState& s = state();
    const std::lock_guard lock(s.mutex);
    transferPins(s, effectivePlatform(s), nullptr);
    s.installed = nullptr;
    s.lazyDefault.reset();
}

namespace Detail {

void PinCurrentPlatformSubsystem(const void* owner, PlatformSubsystem subsystem)
{
    if (owner == nullptr) {
        throw std::invalid_argument("ambient subsystem pin owner must not be null");
    }
    CurrentPlatformState& s = state();
    const std::lock_guard lock(s.mutex);
    IPlatform& platform = resolvePlatform(s);
    auto record = std::find_if(s.pins.begin(), s.pins.end(), [&](const SubsystemPin& pin) { return pin.owner == owner; });
    if (record != s.pins.end() && record->platform == &platform && record->subsystem == subsystem) {
        return;
    }
    platform.AcquireSubsystem(subsystem);
    if (record != s.pins.end()) {
        releaseQuietly(record->platform, record->subsystem);
        record->platform = &platform;
        record->subsystem = subsystem;
        return;
    }
    s.pins.push_back(SubsystemPin{owner, &platform, subsystem});
}

void UnpinCurrentPlatformSubsystem(const void* owner)
{
    if (owner == nullptr) {
        return;
    }
    CurrentPlatformState& s = state();
    const std::lock_guard lock(s.mutex);
    const auto record =
        std::find_if(s.pins.begin(), s.pins.end(), [&](const SubsystemPin& pin) { return pin.owner == owner; });
    if (record == s.pins.end()) {
        return;
    }
    releaseQuietly(record->platform, record->subsystem);
    s.pins.erase(record);
}

void SetPinTransferFailureHandler(PinTransferFailureHandler handler)
{
    CurrentPlatformState& s = state();
    const std::lock_guard lock(s.mutex);
    s.transferFailure = std::move(handler);
}

}  // namespace Detail

}  // namespace VRA::Platform
