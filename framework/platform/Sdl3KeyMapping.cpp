#include "framework/platform/Sdl3KeyMapping.h"

#include "framework/platform/sdl3compat/SdlTypes.h"

namespace VRA::Platform::Sdl3 {

namespace {

constexpr std::uint32_t kScancodeKey = 0x40000000u;

// Keys named after a scancode, by the scancode's number.
std::uint16_t scancodeKeyToKeyCode(std::uint32_t scancode)
{
    if (scancode >= 0x3A && scancode <= 0x45) {
        return static_cast<std::uint16_t>(112 + (scancode - 0x3A));  // F1..F12
    }
    if (scancode >= 0x59 && scancode <= 0x61) {
        return static_cast<std::uint16_t>(97 + (scancode - 0x59));  // keypad 1..9
    }
    if (scancode >= 0x68 && scancode <= 0x73) {
        return static_cast<std::uint16_t>(124 + (scancode - 0x68));  // F13..F24
    }
    switch (scancode) {
    case 0x39: return 20;    // caps lock
    case 0x46: return 44;    // print screen
    case 0x47: return 145;   // scroll lock
    case 0x48: return 19;    // pause
    case 0x49: return 45;    // insert
    case 0x4A: return 36;    // home
    case 0x4B: return 33;    // page up
    case 0x4D: return 35;    // end
    case 0x4E: return 34;    // page down
    case 0x4F: return 39;    // right
    case 0x50: return 37;    // left
    case 0x51: return 40;    // down
    case 0x52: return 38;    // up
    case 0x53: return 144;   // num lock
    case 0x54: return 111;   // keypad divide
    case 0x55: return 106;   // keypad multiply
    case 0x56: return 109;   // keypad minus
    case 0x57: return 107;   // keypad plus
    case 0x58: return 13;    // keypad enter
    case 0x62: return 96;    // keypad 0
    case 0x63: return 190;   // keypad period
    case 0x65: return 93;    // application
    case 0x76: return 93;    // menu
    case 0x80: return 175;   // volume up
    case 0x81: return 174;   // volume down
    case 0xD8: return 254;   // keypad clear
    case 0xDC: return 110;   // keypad decimal
    case 0xE0: return 162;   // left control
    case 0xE1: return 160;   // left shift
    case 0xE2: return 164;   // left alt
    case 0xE3: return 91;    // left GUI
    case 0xE4: return 163;   // right control
    case 0xE5: return 161;   // right shift
    case 0xE6: return 165;   // right alt
    case 0xE7: return 92;    // right GUI
    case 0x102: return 95;   // sleep
    case 0x11A: return 27;   // application back
    default: return 0;
    }
}

std::uint16_t characterKeyToKeyCode(std::uint32_t key)
{
    if (key >= '0' && key <= '9') {
        return static_cast<std::uint16_t>(key);
    }
    if (key >= 'a' && key <= 'z') {
        return static_cast<std::uint16_t>(key - 'a' + 'A');
    }
    switch (key) {
    case 8: return 8;      // backspace
    case 9: return 9;      // tab
    case 13: return 13;    // return
    case 27: return 27;    // escape
    case 32: return 32;    // space
    case 39: return 222;   // apostrophe
    case 230: return 222;  // ae
    case 43: return 187;   // plus
    case 61: return 187;   // equals
    case 44: return 188;   // comma
    case 45: return 189;   // minus
    case 46: return 190;   // period
    case 47: return 191;   // slash
    case 59: return 186;   // semicolon
    case 248: return 186;  // o with stroke
    case 91: return 219;   // left bracket
    case 92: return 220;   // backslash
    case 124: return 220;  // vertical bar
    case 93: return 221;   // right bracket
    case 96: return 192;   // grave
    case 178: return 192;  // superscript two
    case 127: return 46;   // delete
    default: return 0;
    }
}

}  // namespace

std::uint16_t ToKeyCode(std::uint32_t sdlKey)
{
    if ((sdlKey & kScancodeKey) != 0) {
        return scancodeKeyToKeyCode(sdlKey & ~kScancodeKey);
    }
    return characterKeyToKeyCode(sdlKey);
}

KeyModifiers ToKeyModifiers(std::uint16_t sdlModifiers)
{
    struct Rule {
        std::uint16_t sdlBits;
        KeyModifiers modifier;
    };
    static constexpr Rule rules[] = {
        {Sdl::KMOD_LSHIFT | Sdl::KMOD_RSHIFT, KeyModifiers::Shift},
        {Sdl::KMOD_LCTRL | Sdl::KMOD_RCTRL, KeyModifiers::Control},
        {Sdl::KMOD_LALT | Sdl::KMOD_RALT, KeyModifiers::Alt},
        {Sdl::KMOD_LGUI | Sdl::KMOD_RGUI, KeyModifiers::Gui},
        {Sdl::KMOD_CAPS, KeyModifiers::CapsLock},
        {Sdl::KMOD_NUM, KeyModifiers::NumLock},
        {Sdl::KMOD_SCROLL, KeyModifiers::ScrollLock},
        {Sdl::KMOD_MODE, KeyModifiers::Mode},
    };
    KeyModifiers result = KeyModifiers::None;
    for (const Rule& rule : rules) {
        if ((sdlModifiers & rule.sdlBits) != 0) {
            result |= rule.modifier;
        }
    }
    return result;
}

}  // namespace VRA::Platform::Sdl3
