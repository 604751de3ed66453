#include "framework/platform/Sdl3Mouse.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/PlatformNotSupportedException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlMouse.h"
#include "framework/platform/sdl3compat/SdlSurface.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace VRA::Platform::Sdl3 {

namespace {

constexpr std::uint8_t kButtonMask = 0x1F;
constexpr const char* kEmulateWarpHint = "SDL_MOUSE_EMULATE_WARP_WITH_RELATIVE";

// SDL3's system cursor for each SystemCursor value.
constexpr int kSystemCursors[] = {0, 1, 2, 3, 9, 10, 11, 4, 5, 6, 7, 8};

bool driverIs(const char* name)
{
    const char* driver = Sdl::GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, name) == 0;
}

// Drivers on which the global pointer position is trustworthy for a window.
bool driverReportsGlobalPosition()
{
    return driverIs("x11") || driverIs("windows") || driverIs("cocoa");
}

void accumulateWheel(float amount, double& remainder, std::int32_t& total)
{
    if (!std::isfinite(amount)) {
        return;
    }
    const double units = static_cast<double>(amount) * 120.0 + remainder;
    double whole = std::floor(units + 0.5);
    remainder = units - whole;
    whole = std::clamp(whole, -4.0e18, 4.0e18);
    const std::int64_t sum = static_cast<std::int64_t>(total) + static_cast<std::int64_t>(whole);
    total = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void throwUnlessShapesAvailable()
{
    if (HeadlessVideoDriverActive()) {
        throw PlatformNotSupportedException(PlatformCapability::CursorShapes, "SDL3");
    }
}

}  // namespace

Sdl3Mouse::~Sdl3Mouse()
{
    if (cursor_ != nullptr) {
        Sdl::DestroyCursor(cursor_);
    }
}

void Sdl3Mouse::Update()
{
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t mask = Sdl::GetMouseState(&x, &y);

    Sdl::Window* window = Sdl::GetMouseFocus();
    if (window == nullptr && snapshot_.windowId != 0) {
        window = Sdl::GetWindowFromID(snapshot_.windowId);
    }
    if (window == nullptr) {
        window = Sdl::GetKeyboardFocus();
    }
    if (window != nullptr) {
        snapshot_.windowId = Sdl::GetWindowID(window);
        int windowX = 0;
        int windowY = 0;
        if (driverReportsGlobalPosition() && Sdl::GetWindowPosition(window, &windowX, &windowY)) {
            float globalX = 0.0f;
            float globalY = 0.0f;
            mask = Sdl::GetGlobalMouseState(&globalX, &globalY);
            x = globalX - static_cast<float>(windowX);
            y = globalY - static_cast<float>(windowY);
        }
    }

    if (driverIs("wayland")) {
        warp_.Apply(x, y, snapshot_.x, snapshot_.y);
    } else {
        snapshot_.x = Detail::VirtualMouseWarp::ToInt32(x, 0);
        snapshot_.y = Detail::VirtualMouseWarp::ToInt32(y, 0);
    }
    snapshot_.buttons = static_cast<std::uint8_t>(mask & kButtonMask);

    if (relativeMode_) {
        float dx = 0.0f;
        float dy = 0.0f;
        Sdl::GetRelativeMouseState(&dx, &dy);
        relativeDelta_.Add(dx, dy);
    }
}

const MouseSnapshot& Sdl3Mouse::GetSnapshot() const
{
    return snapshot_;
}

std::pair<std::int32_t, std::int32_t> Sdl3Mouse::ConsumeRelativeDelta()
{
    if (!relativeMode_) {
        return {0, 0};
    }
    return relativeDelta_.ConsumeWholeUnits();
}

void Sdl3Mouse::SetPosition(std::uint32_t windowId, std::int32_t x, std::int32_t y)
{
    snapshot_.windowId = windowId;
    snapshot_.x = x;
    snapshot_.y = y;
    const bool wayland = driverIs("wayland");
    if (!wayland) {
        warp_.Reset();
    }
    if (windowId == 0) {
        return;
    }
    Sdl::Window* window = Sdl::GetWindowFromID(windowId);
    if (window == nullptr) {
        throw PlatformException("Mouse::SetPosition", "window id is not owned by SDL3");
    }
    const char* emulation = Sdl::GetHint(kEmulateWarpHint);
    if (driverReportsGlobalPosition() && (emulation == nullptr || *emulation == '\0')) {
        Sdl::SetHint(kEmulateWarpHint, "0");
    }
    Sdl::WarpMouseInWindow(window, static_cast<float>(x), static_cast<float>(y));
    if (wayland) {
        float reportedX = 0.0f;
        float reportedY = 0.0f;
        Sdl::GetMouseState(&reportedX, &reportedY);
        warp_.Anchor(reportedX, reportedY, x, y);
    }
}

bool Sdl3Mouse::SetCursorVisible(bool visible)
{
    return visible ? Sdl::ShowCursor() : Sdl::HideCursor();
}

void Sdl3Mouse::SetCursor(SystemCursor cursor)
{
    throwUnlessShapesAvailable();
    const auto index = static_cast<std::int32_t>(cursor);
    const int sdlCursor = index >= 0 && index < static_cast<std::int32_t>(std::size(kSystemCursors))
        ? kSystemCursors[index]
        : Sdl::SYSTEM_CURSOR_DEFAULT;
    Sdl::Cursor* created = Sdl::CreateSystemCursor(sdlCursor);
    if (created == nullptr) {
        throw PlatformException("Mouse::SetCursor", LastSdlError());
    }
    InstallCursor(created);
}

void Sdl3Mouse::SetCursor(const CursorImage& image)
{
    throwUnlessShapesAvailable();
    if (image.width < 1 || image.height < 1 || image.width > 0x1FFFFFFF) {
        throw PlatformException("Mouse::SetCursor", "custom cursor dimensions are invalid");
    }
    if (image.pixels == nullptr || image.hotSpotX < 0 || image.hotSpotX >= image.width || image.hotSpotY < 0
        || image.hotSpotY >= image.height) {
        throw PlatformException("Mouse::SetCursor", "custom cursor pixels or hot spot are invalid");
    }
    const auto pixelCount = static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height);
    if (pixelCount != image.pixelCount) {
        throw PlatformException("Mouse::SetCursor", "custom cursor pixel count is invalid");
    }
    std::vector<std::uint32_t> pixels(image.pixels, image.pixels + pixelCount);
    Sdl::Surface* surface = Sdl::CreateSurfaceFrom(
        image.width, image.height, Sdl::PIXELFORMAT_ABGR8888, pixels.data(), image.width * 4);
    if (surface == nullptr) {
        throw PlatformException("Mouse::SetCursor", LastSdlError());
    }
    Sdl::Cursor* created = Sdl::CreateColorCursor(surface, image.hotSpotX, image.hotSpotY);
    const std::string error = created == nullptr ? LastSdlError() : std::string();
    Sdl::DestroySurface(surface);
    if (created == nullptr) {
        throw PlatformException("Mouse::SetCursor", error);
    }
    InstallCursor(created);
}

void Sdl3Mouse::InstallCursor(Sdl::Cursor* cursor)
{
    if (!Sdl::SetCursor(cursor)) {
        const std::string error = LastSdlError();
        Sdl::DestroyCursor(cursor);
        throw PlatformException("Mouse::SetCursor", error);
    }
    if (cursor_ != nullptr) {
        Sdl::DestroyCursor(cursor_);
    }
    cursor_ = cursor;
}

void Sdl3Mouse::SetRelativeMode(std::uint32_t windowId, bool enabled)
{
    if (HeadlessVideoDriverActive()) {
        if (enabled) {
            throw PlatformNotSupportedException(PlatformCapability::RelativeMouse, "SDL3");
        }
        return;
    }
    Sdl::Window* window = windowId != 0 ? Sdl::GetWindowFromID(windowId) : nullptr;
    if (window == nullptr) {
        throw PlatformException("Mouse::SetRelativeMode", "no valid window to capture");
    }
    if (!Sdl::SetWindowRelativeMouseMode(window, enabled)) {
        throw PlatformException("Mouse::SetRelativeMode", LastSdlError());
    }
    float discardedX = 0.0f;
    float discardedY = 0.0f;
    Sdl::GetRelativeMouseState(&discardedX, &discardedY);
    relativeDelta_.Clear();
    warp_.Reset();
    snapshot_.windowId = windowId;
    relativeMode_ = enabled;
}

bool Sdl3Mouse::IsRelativeMode() const
{
    return relativeMode_;
}

bool Sdl3Mouse::SetCapture(bool enabled)
{
    return Sdl::CaptureMouse(enabled);
}

bool Sdl3Mouse::TryGetGlobalPosition(float& x, float& y) const
{
    if (Sdl::WasInit(Sdl::INIT_VIDEO) == 0) {
        return false;
    }
    Sdl::GetGlobalMouseState(&x, &y);
    return true;
}

bool Sdl3Mouse::SetGlobalPosition(float x, float y)
{
    return Sdl::WarpMouseGlobal(x, y);
}

void Sdl3Mouse::ObserveEvent(const PlatformEvent& event)
{
    const auto* wheel = std::get_if<MouseWheelEvent>(&event);
    if (wheel == nullptr) {
        return;
    }
    snapshot_.windowId = wheel->windowId;
    accumulateWheel(wheel->x, horizontalWheelRemainder_, snapshot_.horizontalWheel);
    accumulateWheel(wheel->y, verticalWheelRemainder_, snapshot_.verticalWheel);
}

}  // namespace VRA::Platform::Sdl3
