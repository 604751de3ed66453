#include "framework/platform/sdl3compat/SdlSurface.h"

#include "framework/platform/sdl3compat/SdlInit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VRA::Platform::Sdl {

namespace {

SDL_Rect toSdl2(const Rect& rect)
{
    return SDL_Rect{rect.x, rect.y, rect.w, rect.h};
}

SDL_Rect wholeSurface(const SDL_Surface* surface)
{
    return SDL_Rect{0, 0, surface->w, surface->h};
}

// SDL2 scales with linear filtering only between equal 32-bit formats and only
// inside the target: clip first, then convert the source.
bool blitLinear(SDL_Surface* source, const SDL_Rect& sourceRect, SDL_Surface* target, const SDL_Rect& destination)
{
    if (target->format->BytesPerPixel != 4) {
        SDL_Rect sourceCopy = sourceRect;
        SDL_Rect destinationCopy = destination;
        return SDL_BlitScaled(source, &sourceCopy, target, &destinationCopy) == 0;
    }
    const SDL_Rect bounds = wholeSurface(target);
    SDL_Rect clipped;
    if (SDL_IntersectRect(&destination, &bounds, &clipped) != SDL_TRUE) {
        return true;
    }
    const double scaleX = static_cast<double>(sourceRect.w) / destination.w;
    const double scaleY = static_cast<double>(sourceRect.h) / destination.h;
    const double left = sourceRect.x + (clipped.x - destination.x) * scaleX;
    const double top = sourceRect.y + (clipped.y - destination.y) * scaleY;
    const double right = sourceRect.x + (clipped.x + clipped.w - destination.x) * scaleX;
    const double bottom = sourceRect.y + (clipped.y + clipped.h - destination.y) * scaleY;
    SDL_Rect part;
    part.x = std::clamp(static_cast<int>(std::floor(left)), sourceRect.x, sourceRect.x + sourceRect.w - 1);
    part.y = std::clamp(static_cast<int>(std::floor(top)), sourceRect.y, sourceRect.y + sourceRect.h - 1);
    part.w = std::clamp(static_cast<int>(std::ceil(right)), part.x + 1, sourceRect.x + sourceRect.w) - part.x;
    part.h = std::clamp(static_cast<int>(std::ceil(bottom)), part.y + 1, sourceRect.y + sourceRect.h) - part.y;

    SDL_Surface* converted = SDL_ConvertSurface(source, target->format, 0);
    if (converted == nullptr) {
        return false;
    }
    const bool drawn = SDL_SoftStretchLinear(converted, &part, target, &clipped) == 0;
    SDL_FreeSurface(converted);
    return drawn;
}

}  // namespace

Surface* CreateSurfaceFrom(int width, int height, std::uint32_t format, void* pixels, int pitch)
{
    if (width <= 0 || height <= 0 || pixels == nullptr || pitch <= 0) {
        SetError("invalid surface description");
        return nullptr;
    }
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
}

void DestroySurface(Surface* surface)
{
    SDL_FreeSurface(surface);
}

int GetSurfaceWidth(const Surface* surface)
{
    return surface != nullptr ? surface->w : 0;
}

int GetSurfaceHeight(const Surface* surface)
{
    return surface != nullptr ? surface->h : 0;
}

bool SetSurfaceBlendModeNone(Surface* surface)
{
    return SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE) == 0;
}

bool FillSurfaceRect(Surface* surface, const Rect* rect, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    if (surface == nullptr) {
        return SetError("no surface");
    }
    const Uint32 colour = SDL_MapRGBA(surface->format, r, g, b, 255);
    if (rect == nullptr) {
        return SDL_FillRect(surface, nullptr, colour) == 0;
    }
    const SDL_Rect sdl2Rect = toSdl2(*rect);
    return SDL_FillRect(surface, &sdl2Rect, colour) == 0;
}

bool BlitSurfaceScaled(Surface* source, const Rect* sourceRect, Surface* target, const Rect* destination,
    ScaleMode scaleMode)
{
    if (source == nullptr || target == nullptr) {
        return SetError("no surface");
    }
    SDL_Rect from = sourceRect != nullptr ? toSdl2(*sourceRect) : wholeSurface(source);
    SDL_Rect to = destination != nullptr ? toSdl2(*destination) : wholeSurface(target);
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) {
        return true;
    }
    if (scaleMode == ScaleMode::Linear) {
        return blitLinear(source, from, target, to);
    }
    return SDL_BlitScaled(source, &from, target, &to) == 0;
}

bool ReadSurfacePixel(Surface* surface, int x, int y, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b,
    std::uint8_t* a)
{
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        return SetError("pixel outside the surface");
    }
    const int bytes = surface->format->BytesPerPixel;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * bytes, static_cast<std::size_t>(bytes));
    SDL_GetRGBA(value, surface->format, r, g, b, a);
    return true;
}

}  // namespace VRA::Platform::Sdl
