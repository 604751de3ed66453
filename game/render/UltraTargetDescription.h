#pragma once

#include "framework/graphics/DepthFormat.h"
#include "framework/graphics/SurfaceFormat.h"
#include "game/render/UltraTargetRole.h"

#include <cstdint>

namespace OmbrixDravlin::Game {

// One render target of the finishing pass. Every one has no mipmaps, no
// multisampling and keeps its contents.
struct UltraTargetDescription {
    UltraTargetRole role = UltraTargetRole::Scene;
    // Position within its role: luminance 0 to 3, exposure and history 0 to
    // 1, glow level 1 to 6; 0 for the single targets.
    std::int32_t index = 0;
    std::int32_t width = 1;
    std::int32_t height = 1;
    Microsoft::Xna::Framework::Graphics::SurfaceFormat format =
        Microsoft::Xna::Framework::Graphics::SurfaceFormat::Color;
    Microsoft::Xna::Framework::Graphics::DepthFormat depth = Microsoft::Xna::Framework::Graphics::DepthFormat::None;

    friend bool operator==(const UltraTargetDescription&, const UltraTargetDescription&) = default;
};

} // namespace OmbrixDravlin::Game
