#pragma once

#include "framework/renderers/opengl/ActiveGlProfile.h"

namespace VudoZIRendererTest {

// Puts the thread's active profile back, since it outlives the test.
class ScopedActiveProfile {
public:
    ScopedActiveProfile() : saved_(VRA::Internal::Renderers::VudoZI::ActiveGlProfile()) {}
    explicit ScopedActiveProfile(VRA::Internal::Renderers::VudoZI::GlProfile profile) : ScopedActiveProfile()
    {
        VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(profile);
    }
    ~ScopedActiveProfile() { VRA::Internal::Renderers::VudoZI::SetActiveGlProfile(saved_); }
    ScopedActiveProfile(const ScopedActiveProfile&) = delete;
    ScopedActiveProfile& operator=(const ScopedActiveProfile&) = delete;

private:
    VRA::Internal::Renderers::VudoZI::GlProfile saved_;
};

}  // namespace VudoZIRendererTest
