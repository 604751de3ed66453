#include "game/render/UltraFinishTargets.h"

#include "framework/graphics/RenderTarget2D.h"

#include <stdexcept>
#include <string>

namespace OmbrixDravlin::Game {

namespace {

template <std::size_t Count>
std::unique_ptr<Microsoft::Xna::Framework::Graphics::RenderTarget2D>& Indexed(
    std::array<std::unique_ptr<Microsoft::Xna::Framework::Graphics::RenderTarget2D>, Count>& slots, int index)
{
    if (index < 0 || index >= static_cast<int>(Count)) {
        throw std::out_of_range("UltraFinishTargets: no target of that index");
    }
    return slots[static_cast<std::size_t>(index)];
}

} // namespace

UltraFinishTargets::UltraFinishTargets() = default;

UltraFinishTargets::~UltraFinishTargets() = default;

std::unique_ptr<UltraFinishTargets::RenderTarget2D>& UltraFinishTargets::Slot(UltraTargetRole role, int index)
{
    switch (role) {
    case UltraTargetRole::Scene:
        return scene;
    case UltraTargetRole::Luminance:
        return Indexed(luminance, index);
    case UltraTargetRole::Exposure:
        return Indexed(exposure, index);
    case UltraTargetRole::Glow:
        return Indexed(glow, index - 1);
    case UltraTargetRole::Graded:
        return graded;
    case UltraTargetRole::Geometry:
        return geometry;
    case UltraTargetRole::Occlusion:
        return occlusion;
    case UltraTargetRole::OcclusionBlurred:
        return occlusionBlurred;
    case UltraTargetRole::OcclusionTemp:
        return occlusionTemp;
    case UltraTargetRole::Reflection:
        return reflection;
    case UltraTargetRole::Fog:
        return fog;
    case UltraTargetRole::History:
        return Indexed(history, index);
    }
    throw std::out_of_range("UltraFinishTargets: unknown role");
}

void UltraFinishTargets::Make(
    Microsoft::Xna::Framework::Graphics::GraphicsDevice& device, const UltraTargetDescription& wanted)
{
    using Microsoft::Xna::Framework::Graphics::RenderTargetUsage;
    std::unique_ptr<RenderTarget2D>& slot = Slot(wanted.role, wanted.index);
    slot.reset();
    auto target = std::make_unique<RenderTarget2D>(
        device, wanted.width, wanted.height, false, wanted.format, wanted.depth, 0, RenderTargetUsage::PreserveContents);
    // Without a renderer object the target could not be drawn into; setting it would throw every frame.
    if (target->GetRenderTargetRenderer() == nullptr) {
        throw std::runtime_error("this renderer makes no render targets");
    }
    // The device would quietly give 8-bit colour where a float target was asked for.
    if (target->getFormatProperty() != wanted.format) {
        throw std::runtime_error(
            "this renderer draws into no surface format " + std::to_string(static_cast<int>(wanted.format)));
    }
    slot = std::move(target);
}

UltraFinishTargets::RenderTarget2D* UltraFinishTargets::Find(UltraTargetRole role, int index) const
{
    return const_cast<UltraFinishTargets*>(this)->Slot(role, index).get();
}

void UltraFinishTargets::Release()
{
    for (auto& target : history)
        target.reset();
    fog.reset();
    reflection.reset();
    occlusionTemp.reset();
    occlusionBlurred.reset();
    occlusion.reset();
    geometry.reset();
    graded.reset();
    for (auto& target : glow)
        target.reset();
    for (auto& target : exposure)
        target.reset();
    for (auto& target : luminance)
        target.reset();
    scene.reset();
}

} // namespace OmbrixDravlin::Game
