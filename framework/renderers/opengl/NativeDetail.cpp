#include "framework/renderers/opengl/NativeDetail.h"

namespace VRA::Internal::Renderers::VudoZI {

std::string NativeDetail(unsigned framebuffer, unsigned color, unsigned depth, unsigned msaaRenderbuffer,
    unsigned resolveFramebuffer, int width, int height, int msaa, int levels)
{
    return "fbo=" + std::to_string(framebuffer) + " color=" + std::to_string(color) + " depth=" + std::to_string(depth)
        + " msaaRbo=" + std::to_string(msaaRenderbuffer) + " resolveFbo=" + std::to_string(resolveFramebuffer)
        + " dim=" + std::to_string(width) + "x" + std::to_string(height) + " msaa=" + std::to_string(msaa)
        + " levels=" + std::to_string(levels);
}

}  // namespace VRA::Internal::Renderers::VudoZI
