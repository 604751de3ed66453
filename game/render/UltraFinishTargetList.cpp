#include "game/render/UltraFinishTargetList.h"

#include <algorithm>
#include <stdexcept>

namespace OmbrixDravlin::Game {

namespace {

using Microsoft::Xna::Framework::Graphics::DepthFormat;
using Microsoft::Xna::Framework::Graphics::SurfaceFormat;

void AddUltraTarget(std::vector<UltraTargetDescription>& list, UltraTargetRole role, int index, int width, int height,
    SurfaceFormat format, DepthFormat depth = DepthFormat::None)
{
    list.push_back(UltraTargetDescription{role, index, width, height, format, depth});
}

} // namespace

int UltraGlowSide(int fullSide, int level)
{
    if (level < 1 || level > kUltraGlowLevels) {
        throw std::out_of_range("UltraGlowSide: level must be 1 to 6");
    }
    return std::max(1, fullSide >> level);
}

int UltraFogSide(int fullSide) { return fullSide > 3 ? fullSide / 2 : 1; }

std::vector<UltraTargetDescription> UltraFinishTargetList(int width, int height)
{
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    std::vector<UltraTargetDescription> list;
    AddUltraTarget(list, UltraTargetRole::Scene, 0, w, h, SurfaceFormat::HdrBlendable, DepthFormat::Depth24Stencil8);
    int luminanceSide = 64;
    for (int level = 0; level < kUltraLuminanceLevels; ++level) {
        AddUltraTarget(list, UltraTargetRole::Luminance, level, luminanceSide, luminanceSide,
            SurfaceFormat::HdrBlendable);
        luminanceSide >>= 2;
    }
    for (int slot = 0; slot < 2; ++slot) {
        AddUltraTarget(list, UltraTargetRole::Exposure, slot, 1, 1, SurfaceFormat::HdrBlendable);
    }
    for (int level = 1; level <= kUltraGlowLevels; ++level) {
        AddUltraTarget(list, UltraTargetRole::Glow, level, UltraGlowSide(w, level), UltraGlowSide(h, level),
            SurfaceFormat::HdrBlendable);
    }
    AddUltraTarget(list, UltraTargetRole::Graded, 0, w, h, SurfaceFormat::Color);
    AddUltraTarget(list, UltraTargetRole::Geometry, 0, w, h, SurfaceFormat::Vector4, DepthFormat::Depth24Stencil8);
    AddUltraTarget(list, UltraTargetRole::Occlusion, 0, w, h, SurfaceFormat::Color);
    AddUltraTarget(list, UltraTargetRole::OcclusionBlurred, 0, w, h, SurfaceFormat::Color);
    AddUltraTarget(list, UltraTargetRole::OcclusionTemp, 0, w, h, SurfaceFormat::Color);
    AddUltraTarget(list, UltraTargetRole::Reflection, 0, w, h, SurfaceFormat::HdrBlendable);
    AddUltraTarget(list, UltraTargetRole::Fog, 0, UltraFogSide(w), UltraFogSide(h), SurfaceFormat::HdrBlendable);
    for (int slot = 0; slot < 2; ++slot) {
        AddUltraTarget(list, UltraTargetRole::History, slot, w, h, SurfaceFormat::Color);
    }
    return list;
}

} // namespace OmbrixDravlin::Game
