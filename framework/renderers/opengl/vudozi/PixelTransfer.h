#pragma once

#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace vudozi {

// The client format and type glTexImage2D accepts for a sized internal format.
struct PixelTransfer {
    metagl::PixelFormat format = metagl::PixelFormat::RGBA;
    metagl::PixelType type = metagl::PixelType::UNSIGNED_BYTE;
};

[[nodiscard]] PixelTransfer pixel_transfer_for(metagl::SizedInternalFormat format) noexcept;

}  // namespace vudozi
