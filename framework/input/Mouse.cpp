#include "framework/input/Mouse.h"

#include "framework/input/SystemInputOwnership.h"
#include "framework/input/WindowCoordinateMapping.h"
#include "framework/platform/CurrentPlatform.h"
#include "framework/platform/IPlatformMouse.h"
#include "framework/platform/IPlatformWindow.h"
#include "framework/platform/PlatformException.h"

#include <array>

namespace Microsoft::Xna::Framework::Input {

namespace {

using VRA::Internal::Input::TruncateToInt32;
using VRA::Platform::SystemCursor;

VRA::Platform::IPlatformMouse* mouseService()
{
    return VRA::Platform::GetCurrentPlatform()->GetMouse();
}

// Kinds 0 to 11 in MouseCursor's order.
constexpr std::array<SystemCursor, 12> kSystemCursorOfKind{SystemCursor::Arrow, SystemCursor::Crosshair,
    SystemCursor::Hand, SystemCursor::IBeam, SystemCursor::No, SystemCursor::SizeAll, SystemCursor::SizeNESW,
    SystemCursor::SizeNS, SystemCursor::SizeNWSE, SystemCursor::SizeWE, SystemCursor::Wait, SystemCursor::WaitArrow};

ButtonState stateOfBit(std::uint32_t buttons, int bit)
{
    return (buttons & (1u << bit)) != 0 ? ButtonState::Pressed : ButtonState::Released;
}

MouseState makeState(
    std::int32_t x, std::int32_t y, const VRA::Platform::MouseSnapshot& snapshot, std::uint32_t buttons)
{
    return MouseState(x, y, snapshot.verticalWheel, stateOfBit(buttons, 0), stateOfBit(buttons, 1),
        stateOfBit(buttons, 2), stateOfBit(buttons, 3), stateOfBit(buttons, 4), snapshot.horizontalWheel);
}

std::pair<std::int32_t, std::int32_t> logicalPosition(std::uint32_t windowId, const VRA::Platform::MouseSnapshot& snapshot)
{
    float x = 0.0f;
    float y = 0.0f;
    if (VRA::Internal::Input::WindowToLogical(
            windowId, static_cast<float>(snapshot.x), static_cast<float>(snapshot.y), x, y)) {
        return {TruncateToInt32(x), TruncateToInt32(y)};
    }
    return {snapshot.x, snapshot.y};
}

}  // namespace

std::uint64_t Mouse::windowHandle_ = 0;
std::uint32_t Mouse::windowId_ = 0;
VRA::Input::CallbackList<std::int32_t> Mouse::ClickedEXT;

MouseState Mouse::GetState()
{
    auto* mouse = mouseService();
    if (mouse == nullptr) {
        return MouseState();
    }
    const VRA::Platform::MouseSnapshot& snapshot = mouse->GetSnapshot();
    std::pair<std::int32_t, std::int32_t> position;
    if (mouse->IsRelativeMode()) {
        position = mouse->ConsumeRelativeDelta();
    } else {
        position = logicalPosition(windowId_ != 0 ? windowId_ : snapshot.windowId, snapshot);
    }
    const std::uint32_t buttons = VRA::Internal::Input::filterGameMouseButtons(snapshot.buttons);
    return makeState(position.first, position.second, snapshot, buttons);
}

void Mouse::SetPosition(std::int32_t x, std::int32_t y)
{
    auto* mouse = mouseService();
    if (mouse == nullptr || mouse->IsRelativeMode()) {
        return;
    }
    const std::uint32_t window = windowId_ != 0 ? windowId_ : mouse->GetSnapshot().windowId;
    float windowX = 0.0f;
    float windowY = 0.0f;
    std::int32_t targetX = x;
    std::int32_t targetY = y;
    if (VRA::Internal::Input::LogicalToWindow(
            window, static_cast<float>(x), static_cast<float>(y), windowX, windowY)) {
        targetX = TruncateToInt32(windowX);
        targetY = TruncateToInt32(windowY);
    }
    mouse->SetPosition(window, targetX, targetY);
}

void Mouse::SetCursor(MouseCursor& cursor)
{
    auto* mouse = mouseService();
    if (mouse == nullptr || cursor.IsIgnored()) {
        return;
    }
    if (cursor.IsCustom()) {
        VRA::Platform::CursorImage image;
        image.width = cursor.Width();
        image.height = cursor.Height();
        image.hotSpotX = cursor.HotSpotX();
        image.hotSpotY = cursor.HotSpotY();
        image.pixels = cursor.Pixels().data();
        image.pixelCount = cursor.Pixels().size();
        mouse->SetCursor(image);
        return;
    }
    if (cursor.Kind() < kSystemCursorOfKind.size()) {
        mouse->SetCursor(kSystemCursorOfKind[cursor.Kind()]);
    }
}

std::uint64_t Mouse::getWindowHandleProperty()
{
    return windowHandle_;
}

void Mouse::setWindowHandleProperty(std::uint64_t handle)
{
    windowId_ = 0;
    windowHandle_ = handle;
    if (handle == 0) {
        return;
    }
    try {
        const auto window = VRA::Platform::GetCurrentPlatform()->AdoptWindowHandle(handle);
        if (window) {
            windowId_ = window->GetId();
        }
    } catch (const VRA::Platform::PlatformException&) {
        windowId_ = 0;
    }
}

void Mouse::INTERNAL_setWindow(std::uint64_t handle, std::uint32_t windowId)
{
    windowHandle_ = handle;
    windowId_ = handle != 0 ? windowId : 0;
}

bool Mouse::getIsRelativeMouseModeEXTProperty()
{
    const auto* mouse = mouseService();
    return mouse != nullptr && mouse->IsRelativeMode();
}

void Mouse::setIsRelativeMouseModeEXTProperty(bool enabled)
{
    auto* mouse = mouseService();
    if (mouse == nullptr) {
        return;
    }
    const std::uint32_t window = windowId_ != 0 ? windowId_ : mouse->GetSnapshot().windowId;
    if (window != 0) {
        mouse->SetRelativeMode(window, enabled);
    }
}

bool Mouse::SetCaptureEXT(bool capture)
{
    auto* mouse = mouseService();
    return mouse != nullptr && mouse->SetCapture(capture);
}

void Mouse::GetGlobalPositionEXT(std::int32_t& x, std::int32_t& y)
{
    x = 0;
    y = 0;
    const auto* mouse = mouseService();
    float globalX = 0.0f;
    float globalY = 0.0f;
    if (mouse != nullptr && mouse->TryGetGlobalPosition(globalX, globalY)) {
        x = TruncateToInt32(globalX);
        y = TruncateToInt32(globalY);
    }
}

bool Mouse::WarpGlobalEXT(std::int32_t x, std::int32_t y)
{
    auto* mouse = mouseService();
    return mouse != nullptr && mouse->SetGlobalPosition(static_cast<float>(x), static_cast<float>(y));
}

void Mouse::INTERNAL_onClicked(std::int32_t button)
{
    ClickedEXT.Raise(button);
}

void Mouse::ResetForTests()
{
    windowHandle_ = 0;
    windowId_ = 0;
    ClickedEXT.Clear();
}

}  // namespace Microsoft::Xna::Framework::Input

namespace VRA::Internal::Input {

Microsoft::Xna::Framework::Input::MouseState systemMouseState()
{
    using namespace Microsoft::Xna::Framework::Input;
    const auto* mouse = mouseService();
    if (mouse == nullptr) {
        return MouseState();
    }
    const VRA::Platform::MouseSnapshot& snapshot = mouse->GetSnapshot();
    const auto position = mouse->IsRelativeMode() ? std::pair{snapshot.x, snapshot.y}
                                                  : logicalPosition(snapshot.windowId, snapshot);
    return makeState(position.first, position.second, snapshot, snapshot.buttons);
}

}  // namespace VRA::Internal::Input
