#include "framework/renderers/opengl/GlPresentStateScope.h"

#include "framework/renderers/opengl/metagl/GlTypes.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

unsigned QueryPresentState(metagl::GetParameter parameter)
{
    metagl::GLint value = 0;
    metagl::glGetIntegerv(parameter, &value);
    return static_cast<unsigned>(value);
}

constexpr unsigned kWindowBackBuffer = 0x0405;

}  // namespace

GlPresentStateScope::GlPresentStateScope(bool desktop, Platform::GlProcedureLoader loader)
    : desktop_(desktop)
    , loader_(loader)
    , readFramebuffer_(QueryPresentState(metagl::GetParameter::READ_FRAMEBUFFER_BINDING))
    , drawFramebuffer_(QueryPresentState(metagl::GetParameter::DRAW_FRAMEBUFFER_BINDING))
    , readBuffer_(QueryPresentState(metagl::GetParameter::READ_BUFFER))
    , renderbuffer_(QueryPresentState(metagl::GetParameter::RENDERBUFFER_BINDING))
    , activeUnit_(QueryPresentState(metagl::GetParameter::ACTIVE_TEXTURE))
    , texture2D_(QueryPresentState(metagl::GetParameter::TEXTURE_BINDING_2D))
{
}

GlPresentStateScope::~GlPresentStateScope()
{
    if (windowDrawBuffer_) {
        metagl::glBindFramebuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{0});
        SetWindowDrawBuffer(*windowDrawBuffer_);
    }
    metagl::glBindFramebuffer(metagl::FramebufferTarget::READ_FRAMEBUFFER, metagl::FramebufferId{readFramebuffer_});
    metagl::glReadBuffer(metagl::ReadBuffer{readBuffer_});
    metagl::glBindFramebuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{drawFramebuffer_});
    metagl::glBindRenderbuffer(metagl::RenderbufferTarget::RENDERBUFFER, metagl::RenderbufferId{renderbuffer_});
    metagl::glActiveTexture(metagl::TextureUnit{activeUnit_});
    metagl::glBindTexture(metagl::TextureTarget::TEXTURE_2D, metagl::TextureId{texture2D_});
}

void GlPresentStateScope::DrawToWindowBackBuffer()
{
    metagl::glBindFramebuffer(metagl::FramebufferTarget::DRAW_FRAMEBUFFER, metagl::FramebufferId{0});
    if (!windowDrawBuffer_) {
        windowDrawBuffer_ = QueryPresentState(metagl::GetParameter::DRAW_BUFFER0);
    }
    SetWindowDrawBuffer(kWindowBackBuffer);
}

void GlPresentStateScope::SetWindowDrawBuffer(unsigned buffer) const
{
    if (!desktop_) {
        const metagl::DrawBuffer only{buffer};
        metagl::glDrawBuffers(1, &only);
        return;
    }
    // Desktop glDrawBuffers refuses GL_BACK for the window.
    using DrawBufferFunction = void(METAGL_APIENTRY*)(metagl::GLenum);
    const auto drawBuffer = reinterpret_cast<DrawBufferFunction>(loader_("glDrawBuffer"));
    if (drawBuffer != nullptr) {
        drawBuffer(buffer);
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
