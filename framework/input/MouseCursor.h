#pragma once

#include <cstdint>
#include <vector>

namespace Microsoft::Xna::Framework::Input {

// A pointer shape: one of twelve system kinds or a custom image of 32-bit
// pixels (R, G, B, A bytes, unpremultiplied, rows top first without gaps).
class MouseCursor {
public:
    // The system kinds, numbered in this order 0 to 11.
    static MouseCursor Arrow() { return MouseCursor(0); }
    static MouseCursor Crosshair() { return MouseCursor(1); }
    static MouseCursor Hand() { return MouseCursor(2); }
    static MouseCursor IBeam() { return MouseCursor(3); }
    static MouseCursor No() { return MouseCursor(4); }
    static MouseCursor SizeAll() { return MouseCursor(5); }
    static MouseCursor SizeNESW() { return MouseCursor(6); }
    static MouseCursor SizeNS() { return MouseCursor(7); }
    static MouseCursor SizeNWSE() { return MouseCursor(8); }
    static MouseCursor SizeWE() { return MouseCursor(9); }
    static MouseCursor Wait() { return MouseCursor(10); }
    static MouseCursor WaitArrow() { return MouseCursor(11); }

    static MouseCursor FromKind(std::uint8_t kind) { return MouseCursor(kind); }
    static MouseCursor FromPixels(std::vector<std::uint32_t> pixels, std::int32_t width, std::int32_t height,
        std::int32_t hotSpotX, std::int32_t hotSpotY);

    // A disposed cursor is ignored by Mouse::SetCursor.
    void Dispose() { ignored_ = true; }

    std::uint8_t Kind() const { return kind_; }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::int32_t HotSpotX() const { return hotSpotX_; }
    std::int32_t HotSpotY() const { return hotSpotY_; }
    bool IsCustom() const { return custom_; }
    bool IsIgnored() const { return ignored_; }

private:
    explicit MouseCursor(std::uint8_t kind) : kind_(kind) {}

    std::uint8_t kind_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t hotSpotX_ = 0;
    std::int32_t hotSpotY_ = 0;
    bool custom_ = false;
    bool ignored_ = false;
};

}  // namespace Microsoft::Xna::Framework::Input
