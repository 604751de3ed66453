#include "framework/input/MouseCursor.h"

#include <utility>

namespace Microsoft::Xna::Framework::Input {

MouseCursor MouseCursor::FromPixels(std::vector<std::uint32_t> pixels, std::int32_t width, std::int32_t height,
    std::int32_t hotSpotX, std::int32_t hotSpotY)
{
    MouseCursor cursor(0);
    cursor.pixels_ = std::move(pixels);
    cursor.width_ = width;
    cursor.height_ = height;
    cursor.hotSpotX_ = hotSpotX;
    cursor.hotSpotY_ = hotSpotY;
    cursor.custom_ = true;
    return cursor;
}

}  // namespace Microsoft::Xna::Framework::Input
