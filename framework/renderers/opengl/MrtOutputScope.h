#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// For work that narrows the draw-buffer list of a multiple-output binding:
// at its end the bound framebuffer writes to all outputs again.
class MrtOutputScope {
public:
    explicit MrtOutputScope(int outputCount) noexcept;
    ~MrtOutputScope();
    MrtOutputScope(const MrtOutputScope&) = delete;
    MrtOutputScope& operator=(const MrtOutputScope&) = delete;

    // Draw buffers COLOR_ATTACHMENT0 .. outputCount - 1 (at most 4); nothing for 0.
    static void RestoreAllOutputs(int outputCount);

private:
    int outputCount_ = 0;
};

}  // namespace VRA::Internal::Renderers::VudoZI
