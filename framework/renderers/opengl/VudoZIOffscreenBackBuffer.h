#pragma once

#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"

namespace VRA::Internal::Renderers::VudoZI {

// The framebuffer the renderer draws the back buffer into: an RGBA8 colour
// renderbuffer (multisampled from 2 samples) and, unless the depth format is
// None, a depth or depth-stencil renderbuffer.
class VudoZIOffscreenBackBuffer {
public:
    // Replaces the current buffers; a zero or negative size leaves none.
    // Throws std::runtime_error when GL calls the result incomplete.
    void Build(int width, int height, int samples, int depthFormat);
    // Binds the framebuffer to GL_FRAMEBUFFER (0 when none was built).
    void Bind() const;
    void Destroy();
    void ForgetWithoutGl() noexcept;

    [[nodiscard]] unsigned FramebufferName() const noexcept;
    // -1 until built.
    [[nodiscard]] int AppliedDepthFormat() const noexcept { return appliedDepthFormat_; }
    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }

private:
    vudozi::Framebuffer framebuffer_;
    vudozi::Renderbuffer color_;
    vudozi::Renderbuffer depth_;
    int appliedDepthFormat_ = -1;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
