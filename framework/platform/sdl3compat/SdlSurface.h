#pragma once

#include "framework/platform/sdl3compat/SdlTypes.h"
#include "framework/platform/sdl3compat/SdlVideo.h"

#include <bit>
#include <cstdint>

// Software surfaces, as SDL3 offers them.
namespace VRA::Platform::Sdl {

// Bytes R, G, B, A in memory on a little-endian machine.
inline constexpr std::uint32_t PIXELFORMAT_ABGR8888 = 0x16762004u;
inline constexpr std::uint32_t PIXELFORMAT_RGBA8888 = 0x16462004u;
// Bytes R, G, B, A in memory on this machine.
inline constexpr std::uint32_t PIXELFORMAT_RGBA32 =
    std::endian::native == std::endian::little ? PIXELFORMAT_ABGR8888 : PIXELFORMAT_RGBA8888;

enum class ScaleMode {
    Nearest,
    Linear,
};

// Wraps caller-owned pixels without copying them.
Surface* CreateSurfaceFrom(int width, int height, std::uint32_t format, void* pixels, int pitch);
void DestroySurface(Surface* surface);
int GetSurfaceWidth(const Surface* surface);
int GetSurfaceHeight(const Surface* surface);
bool SetSurfaceBlendModeNone(Surface* surface);
// Fills `rect` (the whole surface when null) with an opaque colour.
bool FillSurfaceRect(Surface* surface, const Rect* rect, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Scales `source` (all of it when null) into `destination`, which may reach past the surface.
bool BlitSurfaceScaled(Surface* source, const Rect* sourceRect, Surface* target, const Rect* destination,
    ScaleMode scaleMode);
// Reads one pixel as R, G, B, A; for tests and diagnostics.
bool ReadSurfacePixel(Surface* surface, int x, int y, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b,
    std::uint8_t* a);

}  // namespace VRA::Platform::Sdl
