#pragma once

#include <cstdint>

// Handles are SDL's own objects; callers only pass them back.
struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;

// SDL3-shaped types offered over SDL2. Ids follow SDL3: 0 never names anything.
namespace VRA::Platform::Sdl {

using Window = ::SDL_Window;
using Cursor = ::SDL_Cursor;
using Surface = ::SDL_Surface;
// SDL2 names its joystick type differently; this layer converts.
struct Joystick;
using GLContext = void*;
using FunctionPointer = void (*)();

using InitFlags = std::uint32_t;
using WindowFlags = std::uint64_t;
using WindowID = std::uint32_t;
using DisplayID = std::uint32_t;
using JoystickID = std::uint32_t;
using SensorID = std::uint32_t;
using KeyboardID = std::uint32_t;
using MouseID = std::uint32_t;
using TouchID = std::uint64_t;
using FingerID = std::uint64_t;
using PropertiesID = std::uint32_t;
using Keycode = std::uint32_t;
using Keymod = std::uint16_t;

// Subsystem flags with SDL3's values.
inline constexpr InitFlags INIT_AUDIO = 0x10;
inline constexpr InitFlags INIT_VIDEO = 0x20;
inline constexpr InitFlags INIT_JOYSTICK = 0x200;
inline constexpr InitFlags INIT_HAPTIC = 0x1000;
inline constexpr InitFlags INIT_GAMEPAD = 0x2000;
inline constexpr InitFlags INIT_EVENTS = 0x4000;
inline constexpr InitFlags INIT_SENSOR = 0x8000;
inline constexpr InitFlags INIT_CAMERA = 0x10000;

// Window flags with SDL3's values.
inline constexpr WindowFlags WINDOW_FULLSCREEN = 0x1;
inline constexpr WindowFlags WINDOW_OPENGL = 0x2;
inline constexpr WindowFlags WINDOW_OCCLUDED = 0x4;
inline constexpr WindowFlags WINDOW_HIDDEN = 0x8;
inline constexpr WindowFlags WINDOW_BORDERLESS = 0x10;
inline constexpr WindowFlags WINDOW_RESIZABLE = 0x20;
inline constexpr WindowFlags WINDOW_MINIMIZED = 0x40;
inline constexpr WindowFlags WINDOW_MAXIMIZED = 0x80;
inline constexpr WindowFlags WINDOW_MOUSE_GRABBED = 0x100;
inline constexpr WindowFlags WINDOW_INPUT_FOCUS = 0x200;
inline constexpr WindowFlags WINDOW_MOUSE_FOCUS = 0x400;
inline constexpr WindowFlags WINDOW_HIGH_PIXEL_DENSITY = 0x2000;

// Position values that ask SDL to centre a window on a display.
inline constexpr int WINDOWPOS_CENTERED_MASK = 0x2FFF0000;

// Modifier bits; SDL2 and SDL3 agree on them.
inline constexpr Keymod KMOD_LSHIFT = 0x0001;
inline constexpr Keymod KMOD_RSHIFT = 0x0002;
inline constexpr Keymod KMOD_LCTRL = 0x0040;
inline constexpr Keymod KMOD_RCTRL = 0x0080;
inline constexpr Keymod KMOD_LALT = 0x0100;
inline constexpr Keymod KMOD_RALT = 0x0200;
inline constexpr Keymod KMOD_LGUI = 0x0400;
inline constexpr Keymod KMOD_RGUI = 0x0800;
inline constexpr Keymod KMOD_NUM = 0x1000;
inline constexpr Keymod KMOD_CAPS = 0x2000;
inline constexpr Keymod KMOD_MODE = 0x4000;
inline constexpr Keymod KMOD_SCROLL = 0x8000;

// The mouse id of SDL's touch-emulated mouse.
inline constexpr MouseID TOUCH_MOUSEID = 0xFFFFFFFFu;

}  // namespace VRA::Platform::Sdl
