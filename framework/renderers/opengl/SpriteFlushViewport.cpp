#include "framework/renderers/opengl/SpriteFlushViewport.h"

#include <cmath>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

int ScaledToLogical(int pixels, int logical, int defaultPixels)
{
    return static_cast<int>(std::round(static_cast<double>(pixels) * logical / defaultPixels));
}

void PlanOnTarget(const SpriteViewportInputs& in, SpriteViewportPlan& plan)
{
    plan.fullWidth = in.targetWidth;
    plan.fullHeight = in.targetHeight;
    if (in.viewportIsFull) {
        plan.setViewport = std::array<int, 4>{0, 0, in.targetWidth, in.targetHeight};
        plan.logicalWidth = in.targetWidth;
        plan.logicalHeight = in.targetHeight;
        return;
    }
    plan.customViewport = true;
    plan.logicalWidth = in.entryViewport[2];
    plan.logicalHeight = in.entryViewport[3];
}

void PlanOnBackBuffer(const SpriteViewportInputs& in, SpriteViewportPlan& plan)
{
    plan.fullWidth = in.surfaceWidth;
    plan.fullHeight = in.surfaceHeight;
    const auto& [dx, dy, dw, dh] = in.defaultRect;
    plan.defaultGlY = in.surfaceHeight > 0 ? in.surfaceHeight - dy - dh : dy;
    if (in.viewportIsFull) {
        if (dw > 0 && dh > 0) {
            plan.setViewport = std::array<int, 4>{dx, plan.defaultGlY, dw, dh};
        }
        plan.logicalWidth = in.logicalWidth;
        plan.logicalHeight = in.logicalHeight;
        return;
    }
    plan.customViewport = true;
    if (in.logicalWidth > 0 && in.logicalHeight > 0 && dw > 0 && dh > 0) {
        plan.logicalWidth = ScaledToLogical(in.entryViewport[2], in.logicalWidth, dw);
        plan.logicalHeight = ScaledToLogical(in.entryViewport[3], in.logicalHeight, dh);
        return;
    }
    plan.logicalWidth = in.entryViewport[2];
    plan.logicalHeight = in.entryViewport[3];
}

}  // namespace

SpriteViewportPlan PlanSpriteViewport(const SpriteViewportInputs& in)
{
    SpriteViewportPlan plan;
    if (in.usableTarget) {
        PlanOnTarget(in, plan);
    } else {
        PlanOnBackBuffer(in, plan);
    }
    if (plan.logicalWidth <= 0 || plan.logicalHeight <= 0) {
        const std::array<int, 4>& current = plan.setViewport ? *plan.setViewport : in.entryViewport;
        plan.logicalWidth = current[2];
        plan.logicalHeight = current[3];
    }
    return plan;
}

}  // namespace VRA::Internal::Renderers::VudoZI
