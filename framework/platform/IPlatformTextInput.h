#pragma once

#include "framework/platform/TextInputType.h"

#include <cstdint>

namespace VRA::Platform {

class IPlatformTextInput {
public:
    virtual ~IPlatformTextInput() = default;

    virtual void Start(std::uint32_t windowId, TextInputType type) = 0;
    virtual void Stop(std::uint32_t windowId) = 0;
    virtual bool IsActive(std::uint32_t windowId) const = 0;
    virtual bool IsScreenKeyboardShown(std::uint32_t windowId) const = 0;
    virtual void SetInputArea(std::uint32_t windowId, const TextInputArea& area) = 0;
};

}  // namespace VRA::Platform
