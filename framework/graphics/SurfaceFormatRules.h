#pragma once

#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/SurfaceFormat.h"

namespace VRA::Internal::Graphics {

// DXT formats never; on Reach only the formats 0 to 8 and the extensions from 20 on.
bool IsRenderTargetFormatAllowedByProfile(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile,
                                          Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// Bytes per pixel, or per 4x4 block for the block-compressed formats.
int SurfaceFormatSize(Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

}  // namespace VRA::Internal::Graphics
