#pragma once

namespace VRA::Internal::Renderers::VudoZI {

// Turns the scissor test off for a blit that must not be clipped and back on
// when the scope ends, also while an exception unwinds.
class ScissorOffForBlit {
public:
    ScissorOffForBlit();
    ~ScissorOffForBlit();
    ScissorOffForBlit(const ScissorOffForBlit&) = delete;
    ScissorOffForBlit& operator=(const ScissorOffForBlit&) = delete;

private:
    bool wasEnabled_ = false;
};

}  // namespace VRA::Internal::Renderers::VudoZI
