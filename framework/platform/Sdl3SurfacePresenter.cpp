#include "framework/platform/Sdl3SurfacePresenter.h"

#include "framework/platform/PlatformException.h"
#include "framework/platform/Sdl3Services.h"
#include "framework/platform/Sdl3Window.h"
#include "framework/platform/SdlGlobalStateLock.h"
#include "framework/platform/SurfaceFrameValidation.h"
#include "framework/platform/sdl3compat/SdlInit.h"
#include "framework/platform/sdl3compat/SdlSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace VRA::Platform::Sdl3 {

namespace {

constexpr const char* kPresent = "SurfacePresenter::Present";
constexpr const char* kPresentRegion = "SurfacePresenter::PresentRegion";
constexpr const char* kAccelerationHint = "SDL_FRAMEBUFFER_ACCELERATION";

struct SurfaceDeleter {
    void operator()(Sdl::Surface* surface) const { Sdl::DestroySurface(surface); }
};
using OwnedSurface = std::unique_ptr<Sdl::Surface, SurfaceDeleter>;

std::int32_t toInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

Sdl::Rect centred(std::int32_t surfaceWidth, std::int32_t surfaceHeight, std::int64_t width, std::int64_t height)
{
    return Sdl::Rect{toInt32((surfaceWidth - width) / 2), toInt32((surfaceHeight - height) / 2), toInt32(width),
        toInt32(height)};
}

bool regionDrawingAllowed(Sdl::Window* window)
{
    const char* driver = Sdl::GetCurrentVideoDriver();
    const bool knownDriver = driver != nullptr
        && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "windows") == 0 || std::strcmp(driver, "dummy") == 0);
    return knownDriver && Sdl::GetRenderer(window) == nullptr;
}

}  // namespace

Sdl3SurfacePresenter::Sdl3SurfacePresenter(Sdl3Window& window) : window_(window)
{
    const SdlGlobalStateLock lock;
    Sdl::Window* sdlWindow = window_.GetSdlWindow();
    if (Sdl::GetRenderer(sdlWindow) != nullptr) {
        throw PlatformException("CreateSurfacePresenter", "the window already has a renderer");
    }
    // SDL must hand out the plain window surface, not one backed by a renderer of its own.
    const char* previous = Sdl::GetHint(kAccelerationHint);
    const std::optional<std::string> remembered = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    const bool hintSet = Sdl::SetHint(kAccelerationHint, "0");
    Sdl::Surface* surface = Sdl::GetWindowSurface(sdlWindow);
    const std::string error = surface == nullptr ? LastSdlError() : std::string();
    if (hintSet) {
        if (remembered) {
            Sdl::SetHint(kAccelerationHint, remembered->c_str());
        } else {
            Sdl::ResetHint(kAccelerationHint);
        }
    }
    if (surface == nullptr) {
        throw PlatformException("CreateSurfacePresenter", error);
    }
}

void Sdl3SurfacePresenter::SetScaleMode(PresentScaleMode mode, PresentFilter filter)
{
    scaleMode_ = mode;
    filter_ = filter;
}

bool Sdl3SurfacePresenter::SetVSync(bool enabled)
{
    return Sdl::SetWindowSurfaceVSync(window_.GetSdlWindow(), enabled ? 1 : 0);
}

Sdl::Rect Sdl3SurfacePresenter::Placement(PresentScaleMode mode, std::int32_t surfaceWidth,
    std::int32_t surfaceHeight, std::int32_t frameWidth, std::int32_t frameHeight)
{
    switch (mode) {
    case PresentScaleMode::Stretch:
        return Sdl::Rect{0, 0, surfaceWidth, surfaceHeight};
    case PresentScaleMode::Center:
        return centred(surfaceWidth, surfaceHeight, frameWidth, frameHeight);
    case PresentScaleMode::TopLeft:
        return Sdl::Rect{0, 0, frameWidth, frameHeight};
    default: {
        const double scaleX = static_cast<double>(surfaceWidth) / frameWidth;
        const double scaleY = static_cast<double>(surfaceHeight) / frameHeight;
        const double factor = mode == PresentScaleMode::Fill ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
        const auto scaled = [factor](std::int32_t size) {
            return static_cast<std::int64_t>(std::min(std::round(size * factor), 4.0e18));
        };
        return centred(surfaceWidth, surfaceHeight, scaled(frameWidth), scaled(frameHeight));
    }
    }
}

Sdl::Surface* Sdl3SurfacePresenter::surfaceOrThrow() const
{
    Sdl::Surface* surface = Sdl::GetWindowSurface(window_.GetSdlWindow());
    if (surface == nullptr) {
        throw PlatformException(kPresent, LastSdlError());
    }
    return surface;
}

void Sdl3SurfacePresenter::blit(
    const SurfaceFrame& frame, std::int32_t stride, Sdl::Surface* target, const Sdl::Rect& destination) const
{
    OwnedSurface source(Sdl::CreateSurfaceFrom(
        frame.width, frame.height, Sdl::PIXELFORMAT_RGBA32, const_cast<void*>(frame.pixels), stride));
    if (source == nullptr || !Sdl::SetSurfaceBlendModeNone(source.get())) {
        throw PlatformException(kPresent, LastSdlError());
    }
    const Sdl::ScaleMode scale = filter_ == PresentFilter::Linear ? Sdl::ScaleMode::Linear : Sdl::ScaleMode::Nearest;
    if (!Sdl::BlitSurfaceScaled(source.get(), nullptr, target, &destination, scale)) {
        throw PlatformException(kPresent, LastSdlError());
    }
}

void Sdl3SurfacePresenter::Present(const SurfaceFrame& frame)
{
    const std::int32_t stride = Common::ValidateSurfaceFrame(frame, kPresent);
    Sdl::Surface* surface = surfaceOrThrow();
    const Sdl::Rect destination = Placement(scaleMode_, Sdl::GetSurfaceWidth(surface), Sdl::GetSurfaceHeight(surface),
        frame.width, frame.height);
    if (!Sdl::FillSurfaceRect(surface, nullptr, 0, 0, 0)) {
        throw PlatformException(kPresent, LastSdlError());
    }
    blit(frame, stride, surface, destination);
    if (!Sdl::UpdateWindowSurface(window_.GetSdlWindow())) {
        throw PlatformException(kPresent, LastSdlError());
    }
}

bool Sdl3SurfacePresenter::PresentRegion(const SurfaceFrame& frame, const SurfaceDestination& destination)
{
    const std::int32_t stride = Common::ValidateSurfaceFrame(frame, kPresentRegion);
    if (destination.width < 1 || destination.height < 1) {
        throw PlatformException(kPresentRegion, "destination extent must be positive");
    }
    Sdl::Surface* surface = surfaceOrThrow();
    const std::int64_t surfaceWidth = Sdl::GetSurfaceWidth(surface);
    const std::int64_t surfaceHeight = Sdl::GetSurfaceHeight(surface);
    const std::int64_t right64 = static_cast<std::int64_t>(destination.x) + destination.width;
    const std::int64_t bottom64 = static_cast<std::int64_t>(destination.y) + destination.height;
    const std::int64_t left = std::max<std::int64_t>(destination.x, 0);
    const std::int64_t top = std::max<std::int64_t>(destination.y, 0);
    const std::int64_t right = std::min(right64, surfaceWidth);
    const std::int64_t bottom = std::min(bottom64, surfaceHeight);
    if (right <= left || bottom <= top) {
        return true;  // nothing of it is on the surface
    }
    const bool coversSurface =
        destination.x <= 0 && destination.y <= 0 && right64 >= surfaceWidth && bottom64 >= surfaceHeight;
    if (!coversSurface && !regionDrawingAllowed(window_.GetSdlWindow())) {
        return false;
    }
    blit(frame, stride, surface, Sdl::Rect{destination.x, destination.y, destination.width, destination.height});
    const Sdl::Rect updated{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
        static_cast<int>(bottom - top)};
    if (!Sdl::UpdateWindowSurfaceRects(window_.GetSdlWindow(), &updated, 1)) {
        throw PlatformException(kPresentRegion, LastSdlError());
    }
    return true;
}

void Sdl3SurfacePresenter::GetTargetSize(std::int32_t& width, std::int32_t& height) const
{
    int pixelWidth = 0;
    int pixelHeight = 0;
    if (!Sdl::GetWindowSizeInPixels(window_.GetSdlWindow(), &pixelWidth, &pixelHeight)) {
        pixelWidth = 0;
        pixelHeight = 0;
    }
    width = pixelWidth;
    height = pixelHeight;
}

}  // namespace VRA::Platform::Sdl3
