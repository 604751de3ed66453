#include "framework/renderers/opengl/ClampRenderTargetSamples.h"

#include "framework/renderers/opengl/CubeFaceTargets.h"
#include "framework/renderers/opengl/DrainNativeGlErrors.h"
#include "framework/renderers/opengl/FramebufferBindingsScope.h"
#include "framework/renderers/opengl/RenderbufferSampleLimit.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "framework/renderers/opengl/vudozi/Framebuffer.h"
#include "framework/renderers/opengl/vudozi/Renderbuffer.h"

#include <algorithm>
#include <array>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr int kProbeEdge = 4;

// Colour mask and scissor test put back, and the probe's GL errors dropped, at scope end.
class SampleProbeStateRestore {
public:
    SampleProbeStateRestore()
    {
        metagl::glGetBooleanv(metagl::GetParameter::COLOR_WRITEMASK, mask_.data());
        scissor_ = metagl::glIsEnabled(metagl::Capability::SCISSOR_TEST);
    }
    ~SampleProbeStateRestore()
    {
        metagl::glColorMask(mask_[0], mask_[1], mask_[2], mask_[3]);
        if (scissor_) {
            metagl::glEnable(metagl::Capability::SCISSOR_TEST);
        }
        (void)DrainNativeGlErrors();
    }
    SampleProbeStateRestore(const SampleProbeStateRestore&) = delete;
    SampleProbeStateRestore& operator=(const SampleProbeStateRestore&) = delete;

private:
    std::array<metagl::GLboolean, 4> mask_{};
    bool scissor_ = false;
};

bool ResolveProbePasses(const RenderTargetColorStorage& storage, int samples, bool cube,
    const std::shared_ptr<VudoZITextureBindingState>& bindingState)
{
    // Destroyed after the restore below: the objects outlive the bindings to them.
    VudoZITrackedTexture texture(bindingState);
    vudozi::Renderbuffer multisample;
    vudozi::Framebuffer source;
    vudozi::Framebuffer resolved;
    const SampleProbeStateRestore restore;
    // Ends before restore, whose drain then takes any error of the rebinding too.
    const FramebufferBindingsScope bindings;

    const metagl::TextureTarget bindTarget =
        cube ? metagl::TextureTarget::TEXTURE_CUBE_MAP : metagl::TextureTarget::TEXTURE_2D;
    texture.create();
    texture.bind(bindTarget);
    if (cube) {
        for (const metagl::TextureTarget face : kCubeFaceTargets) {
            texture.set_image_2d(face, 0, storage.internalFormat, kProbeEdge, kProbeEdge, storage.pixelFormat,
                storage.pixelType, nullptr);
        }
    } else {
        texture.set_image_2d(bindTarget, 0, storage.internalFormat, kProbeEdge, kProbeEdge, storage.pixelFormat,
            storage.pixelType, nullptr);
    }
    multisample.create();
    multisample.bind();
    multisample.set_storage_multisample(samples, storage.internalFormat, kProbeEdge, kProbeEdge);
    source.create();
    source.bind(metagl::FramebufferTarget::FRAMEBUFFER);
    source.attach_renderbuffer(
        metagl::FramebufferTarget::FRAMEBUFFER, metagl::FramebufferAttachment::COLOR_ATTACHMENT0, multisample);
    const bool sourceComplete = source.is_complete(metagl::FramebufferTarget::FRAMEBUFFER);
    resolved.create();
    resolved.bind(metagl::FramebufferTarget::FRAMEBUFFER);
    resolved.attach_texture_2d(metagl::FramebufferTarget::FRAMEBUFFER,
        metagl::FramebufferAttachment::COLOR_ATTACHMENT0, cube ? kCubeFaceTargets[0] : bindTarget, texture, 0);
    if (!sourceComplete || !resolved.is_complete(metagl::FramebufferTarget::FRAMEBUFFER)) {
        return false;
    }
    metagl::glDisable(metagl::Capability::SCISSOR_TEST);
    metagl::glColorMask(1, 1, 1, 1);
    source.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    const std::array<float, 4> clear = {0.25f, 0.5f, 0.75f, 1.0f};
    metagl::glClearBufferfv(metagl::FloatClearBuffer::COLOR, 0, clear.data());
    source.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    resolved.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    metagl::glBlitFramebuffer(0, 0, kProbeEdge, kProbeEdge, 0, 0, kProbeEdge, kProbeEdge,
        metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::NEAREST);
    resolved.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    std::array<std::uint8_t, 4> texel{};
    metagl::glReadPixels(0, 0, 1, 1, metagl::PixelFormat::RGBA, metagl::PixelType::UNSIGNED_BYTE, texel.data());
    return DrainNativeGlErrors().empty() && texel[0] > 32 && texel[1] > 96;
}

}  // namespace

int ClampRenderTargetSamples(const RenderTargetColorStorage& storage, int requested, bool cube,
    const std::shared_ptr<VudoZITextureBindingState>& bindingState)
{
    if (requested < 2) {
        return 0;
    }
    const int formatLimit = MaxRenderbufferSamples(storage.internalFormat);
    if (formatLimit < 2) {
        return 0;
    }
    const int allowed = std::min({requested, 4, formatLimit});
    const int granted = allowed >= 4 ? 4 : 2;
    const bool norm16 = storage.internalFormat == metagl::InternalFormat::RG16
        || storage.internalFormat == metagl::InternalFormat::RGBA16;
    if (storage.floatingPoint || !norm16) {
        return granted;
    }
    return ResolveProbePasses(storage, granted, cube, bindingState) ? granted : 0;
}

}  // namespace VRA::Internal::Renderers::VudoZI
