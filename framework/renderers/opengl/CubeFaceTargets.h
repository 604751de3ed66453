#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

// Face index 0-5 of a cube: +X, -X, +Y, -Y, +Z, -Z.
inline constexpr std::array<metagl::TextureTarget, 6> kCubeFaceTargets = {
    metagl::TextureTarget::TEXTURE_CUBE_MAP_POSITIVE_X,
    metagl::TextureTarget::TEXTURE_CUBE_MAP_NEGATIVE_X,
    metagl::TextureTarget::TEXTURE_CUBE_MAP_POSITIVE_Y,
    metagl::TextureTarget::TEXTURE_CUBE_MAP_NEGATIVE_Y,
    metagl::TextureTarget::TEXTURE_CUBE_MAP_POSITIVE_Z,
    metagl::TextureTarget::TEXTURE_CUBE_MAP_NEGATIVE_Z,
};

}  // namespace VRA::Internal::Renderers::VudoZI
