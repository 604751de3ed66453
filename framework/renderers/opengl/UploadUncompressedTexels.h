#pragma once

#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/metagl/GlEnums.h"

namespace VRA::Internal::Renderers::VudoZI {

// One face level (allocate: the whole level, x and y ignored, data may be
// null) or a rectangle of it, converted by the cube and volume table. The
// caller has bound the cube map. Throws std::runtime_error for formats the
// table refuses.
void UploadUncompressedCubeTexelsEXT(const vudozi::Texture& texture, metagl::TextureTarget faceTarget, int level,
    int x, int y, int width, int height, int surfaceFormat, const void* data, bool allocate);

// The same for a level or box of a volume texture; binds it on unit 0 first.
void UploadUncompressedVolumeTexelsEXT(const VudoZITrackedTexture& texture, int level, int x, int y, int z, int width,
    int height, int depth, int surfaceFormat, const void* data, bool allocate);

}  // namespace VRA::Internal::Renderers::VudoZI
