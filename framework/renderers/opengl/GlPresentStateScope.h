#pragma once

#include "framework/platform/IPlatformGlContext.h"
#include "framework/renderers/opengl/GlPixelStoreScope.h"

#include <optional>

namespace VRA::Internal::Renderers::VudoZI {

// The GL state a present disturbs: framebuffer bindings, the read buffer, the
// renderbuffer, the active unit and its 2D texture, and the pixel store
// (tightly packed while the scope lives). All of it is put back when the
// scope ends, also while an exception unwinds.
class GlPresentStateScope {
public:
    // desktop: the window's draw buffer is set with glDrawBuffer, which
    // OpenGL ES lacks; loader resolves it.
    GlPresentStateScope(bool desktop, Platform::GlProcedureLoader loader);
    ~GlPresentStateScope();
    GlPresentStateScope(const GlPresentStateScope&) = delete;
    GlPresentStateScope& operator=(const GlPresentStateScope&) = delete;

    // Binds the window for drawing, remembers its draw buffer and draws to
    // its back buffer; the remembered buffer is restored first.
    void DrawToWindowBackBuffer();

private:
    void SetWindowDrawBuffer(unsigned buffer) const;

    bool desktop_;
    Platform::GlProcedureLoader loader_;
    unsigned readFramebuffer_;
    unsigned drawFramebuffer_;
    unsigned readBuffer_;
    unsigned renderbuffer_;
    unsigned activeUnit_;
    unsigned texture2D_;
    GlPixelStoreScope pixelStore_;
    std::optional<unsigned> windowDrawBuffer_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
