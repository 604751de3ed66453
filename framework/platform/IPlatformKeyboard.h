#pragma once

#include "framework/platform/KeyboardSnapshot.h"
#include "framework/platform/Scancode.h"

#include <cstdint>
#include <string>

namespace VRA::Platform {

class IPlatformKeyboard {
public:
    virtual ~IPlatformKeyboard() = default;

    // Takes this frame's snapshot.
    virtual void Update() = 0;
    // Valid until the next Update.
    virtual const KeyboardSnapshot& GetSnapshot() const = 0;
    virtual bool HasKeyboard() const = 0;
    virtual std::uint16_t GetKeyFromScancode(Scancode scancode) const;
    virtual std::string GetScancodeName(Scancode scancode) const;
    virtual Scancode GetScancodeFromName(const std::string& name) const;
    virtual std::string GetKeyName(Scancode scancode) const;
    virtual std::uint16_t GetKeyFromName(const std::string& name) const;
};

}  // namespace VRA::Platform
