#pragma once

#include "framework/graphics/GraphicsProfile.h"
#include "framework/graphics/SurfaceFormat.h"

// What is a property of a surface format rather than of one texture. These
// never throw; the checked public forms are Texture's static functions.
namespace VRA::Internal::Graphics {

// Values 0 to 26.
bool IsSurfaceFormatValue(Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// Bytes per pixel, or per 4x4 block for the block-compressed formats; 4 for a
// value that is not a format.
int SurfaceFormatSize(Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// Dxt1, Dxt3 and Dxt5, the block formats of XNA itself.
bool IsDxtFormat(Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// Dxt1, Dxt3, Dxt5, Dxt5SrgbEXT, Bc7EXT and Bc7SrgbEXT.
bool IsBlockCompressedFormat(Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// HiDef admits every format; Reach the formats 0 to 8 and the extensions from 20 on.
bool IsFormatAllowedByProfile(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile,
                              Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// Either profile: everything but the two normalized-byte formats.
bool IsCubeFormatAllowedByProfile(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile,
                                  Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// Nothing on Reach; on HiDef formats 0 to 3 and 9 to 19.
bool IsVolumeFormatAllowedByProfile(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile,
                                    Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

// DXT formats never; otherwise the 2D rule.
bool IsRenderTargetFormatAllowedByProfile(Microsoft::Xna::Framework::Graphics::GraphicsProfile profile,
                                          Microsoft::Xna::Framework::Graphics::SurfaceFormat format);

}  // namespace VRA::Internal::Graphics
