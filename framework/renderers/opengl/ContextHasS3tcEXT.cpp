#include "framework/renderers/opengl/ContextHasS3tcEXT.h"

#include "framework/renderers/opengl/metagl/ContextTracking.h"

namespace VRA::Internal::Renderers::VudoZI {

bool ContextHasS3tcEXT()
{
    return metagl::HasExtension("GL_EXT_texture_compression_s3tc")
        || metagl::HasExtension("GL_WEBGL_compressed_texture_s3tc")
        || metagl::HasExtension("WEBGL_compressed_texture_s3tc")
        || metagl::HasExtension("GL_ANGLE_texture_compression_dxt5");
}

}  // namespace VRA::Internal::Renderers::VudoZI
