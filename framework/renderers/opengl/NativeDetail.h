#pragma once

#include <string>

namespace VRA::Internal::Renderers::VudoZI {

// One render target's GL objects for traces: "fbo=1 color=2 depth=3
// msaaRbo=0 resolveFbo=0 dim=64x32 msaa=0 levels=1"; 0 names an object it lacks.
[[nodiscard]] std::string NativeDetail(unsigned framebuffer, unsigned color, unsigned depth, unsigned msaaRenderbuffer,
    unsigned resolveFramebuffer, int width, int height, int msaa, int levels);

}  // namespace VRA::Internal::Renderers::VudoZI
