#pragma once

#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/Texture.h"

#include <array>

namespace VRA::Internal::Renderers::VudoZI {

// The two frames a present alternates between: each an RGBA8 texture on the
// colour attachment of its own framebuffer. The current one holds the frame
// presented last, which partial presents build on.
class VudoZIPresentHistory {
public:
    static constexpr int kMaxWidth = 536870911;

    // Nothing when both frames exist at this size; otherwise rebuilds both as
    // opaque black and makes frame 0 current. Throws std::length_error for a
    // size outside 1..kMaxWidth x 1.., std::runtime_error when GL calls a
    // frame's framebuffer incomplete. Leaves the last frame bound for drawing.
    void Ensure(int width, int height);
    // Copies the whole of frame index into the framebuffer bound for drawing.
    void BlitToDrawFramebuffer(unsigned index) const;
    // Binds frame index for drawing, as the target of the next frame's copy.
    void BindForDrawing(unsigned index) const;
    void SetCurrent(unsigned index) noexcept { current_ = index & 1u; }
    void Destroy();
    void ForgetWithoutGl() noexcept;

    [[nodiscard]] unsigned Current() const noexcept { return current_; }
    [[nodiscard]] int Width() const noexcept { return width_; }
    [[nodiscard]] int Height() const noexcept { return height_; }
    [[nodiscard]] unsigned FramebufferName(unsigned index) const noexcept;

private:
    [[nodiscard]] bool Exists() const noexcept;
    void BuildFrame(unsigned index, const void* blackPixels);

    std::array<vudozi::Framebuffer, 2> framebuffers_;
    std::array<vudozi::Texture, 2> textures_;
    int width_ = 0;
    int height_ = 0;
    unsigned current_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
