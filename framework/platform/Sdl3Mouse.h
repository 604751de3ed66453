#pragma once

#include "framework/platform/IPlatformMouse.h"
#include "framework/platform/PlatformEvent.h"
#include "framework/platform/RelativeMotion.h"
#include "framework/platform/VirtualMouseWarp.h"
#include "framework/platform/sdl3compat/SdlTypes.h"

namespace VRA::Platform::Sdl3 {

class Sdl3Mouse final : public IPlatformMouse {
public:
    Sdl3Mouse() = default;
    Sdl3Mouse(const Sdl3Mouse&) = delete;
    Sdl3Mouse& operator=(const Sdl3Mouse&) = delete;
    ~Sdl3Mouse() override;

    void Update() override;
    const MouseSnapshot& GetSnapshot() const override;
    std::pair<std::int32_t, std::int32_t> ConsumeRelativeDelta() override;
    void SetPosition(std::uint32_t windowId, std::int32_t x, std::int32_t y) override;
    bool SetCursorVisible(bool visible) override;
    void SetCursor(SystemCursor cursor) override;
    void SetCursor(const CursorImage& image) override;
    void SetRelativeMode(std::uint32_t windowId, bool enabled) override;
    bool IsRelativeMode() const override;
    bool SetCapture(bool enabled) override;
    bool TryGetGlobalPosition(float& x, float& y) const override;
    bool SetGlobalPosition(float x, float y) override;

    // Accumulates wheel motion; every other event is ignored.
    void ObserveEvent(const PlatformEvent& event);

private:
    void InstallCursor(Sdl::Cursor* cursor);

    MouseSnapshot snapshot_;
    double horizontalWheelRemainder_ = 0.0;
    double verticalWheelRemainder_ = 0.0;
    Detail::RelativeMotion relativeDelta_;
    Sdl::Cursor* cursor_ = nullptr;
    bool relativeMode_ = false;
    Detail::VirtualMouseWarp warp_;
};

}  // namespace VRA::Platform::Sdl3
