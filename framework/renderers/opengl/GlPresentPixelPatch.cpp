#include "framework/renderers/opengl/GlPresentPixelPatch.h"

#include <stdexcept>
#include <utility>

namespace VRA::Internal::Renderers::VudoZI {

GlPresentPixelPatch::GlPresentPixelPatch(Patch patch) : patch_(std::move(patch)) {}

void GlPresentPixelPatch::SetScaleMode(Platform::PresentScaleMode, Platform::PresentFilter) {}

bool GlPresentPixelPatch::SetVSync(bool)
{
    return false;
}

void GlPresentPixelPatch::Present(const Platform::SurfaceFrame&)
{
    throw std::logic_error("VudoZI pixel patch requires an explicit region");
}

bool GlPresentPixelPatch::PresentRegion(const Platform::SurfaceFrame& frame, const Platform::SurfaceDestination&)
{
    return patch_(frame);
}

void GlPresentPixelPatch::GetTargetSize(std::int32_t& width, std::int32_t& height) const
{
    width = 0;
    height = 0;
}

}  // namespace VRA::Internal::Renderers::VudoZI
