#pragma once

#include "framework/platform/CursorImage.h"
#include "framework/platform/MouseSnapshot.h"

#include <cstdint>
#include <utility>

namespace VRA::Platform {

class IPlatformMouse {
public:
    virtual ~IPlatformMouse() = default;

    virtual void Update() = 0;
    virtual const MouseSnapshot& GetSnapshot() const = 0;
    // Whole units of relative motion since the last call; fractions carry over.
    virtual std::pair<std::int32_t, std::int32_t> ConsumeRelativeDelta() = 0;
    virtual void SetPosition(std::uint32_t windowId, std::int32_t x, std::int32_t y) = 0;
    virtual bool SetCursorVisible(bool visible) = 0;
    virtual void SetCursor(SystemCursor cursor) = 0;
    virtual void SetCursor(const CursorImage& image) = 0;
    virtual void SetRelativeMode(std::uint32_t windowId, bool enabled) = 0;
    virtual bool IsRelativeMode() const = 0;
    virtual bool SetCapture(bool enabled) = 0;
    virtual bool TryGetGlobalPosition(float& x, float& y) const = 0;
    virtual bool SetGlobalPosition(float x, float y) = 0;
};

}  // namespace VRA::Platform
