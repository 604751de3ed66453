#include "framework/renderers/opengl/CompiledEffectFlippedSources.h"

#include "framework/renderers/opengl/ApplyRenderTargetChannelSwizzle.h"
#include "framework/renderers/opengl/FramebufferBindingsScope.h"
#include "framework/renderers/opengl/ScissorOffForBlit.h"
#include "framework/renderers/opengl/VudoZIRenderTargetRenderer.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"
#include "framework/renderers/opengl/metagl/TypedCalls.h"
#include "runtime/NotSupportedException.h"

#include <algorithm>

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr auto kFlippedCopyTarget = metagl::TextureTarget::TEXTURE_2D;
constexpr auto kFlipColor0 = metagl::FramebufferAttachment::COLOR_ATTACHMENT0;

int HalvedLevelSize(int size, int level) noexcept
{
    return level >= 31 ? 1 : std::max(1, size >> level);
}

}  // namespace

CompiledEffectFlippedSources::CompiledEffectFlippedSources(
    const std::shared_ptr<VudoZITextureBindingState>& bindingState)
{
    copies_.reserve(kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        copies_.push_back(FlippedCopy{VudoZITrackedTexture(bindingState), {}, false, 0, 0, 0, 0});
    }
}

std::optional<RenderTargetColorStorage> CompiledEffectFlippedSources::StorageFor(int surfaceFormat) noexcept
{
    constexpr int kBgr565 = 1;
    if (surfaceFormat == kBgr565 || HasOwnRenderTargetStorage(surfaceFormat)) {
        return RenderTargetColorStorageFor(surfaceFormat);
    }
    return std::nullopt;
}

const VudoZITrackedTexture& CompiledEffectFlippedSources::Acquire(int slot, const VudoZIRenderTargetRenderer& target)
{
    const int width = target.GetWidth();
    const int height = target.GetHeight();
    const int levelCount = std::max(1, target.LevelCount());
    const int surfaceFormat = target.GetSurfaceFormatEXT();
    const std::optional<RenderTargetColorStorage> storage = StorageFor(surfaceFormat);
    if (!storage) {
        throw System::NotSupportedException(
            "VRA VudoZI: a compiled Effect cannot copy a render target with an unsupported SurfaceFormat.");
    }
    const FramebufferBindingsScope restore;
    FlippedCopy& copy = copies_[static_cast<std::size_t>(slot)];
    if (!copy.valid || copy.width != width || copy.height != height || copy.levelCount != levelCount
        || copy.surfaceFormat != surfaceFormat) {
        Reallocate(copy, slot, width, height, levelCount, surfaceFormat, *storage);
    }
    BlitUpsideDown(copy, target);
    if (levelCount > 1) {
        // On the slot's own unit: unit 0 may already hold another sampler's texture.
        copy.texture.active_bind(metagl::texture_unit(static_cast<unsigned>(slot)), kFlippedCopyTarget);
        copy.texture.generate_mipmap(kFlippedCopyTarget);
    }
    return copy.texture;
}

void CompiledEffectFlippedSources::Reallocate(FlippedCopy& copy, int slot, int width, int height, int levelCount,
    int surfaceFormat, const RenderTargetColorStorage& storage)
{
    copy.valid = false;
    copy.framebuffer.destroy();
    copy.texture.destroy();
    copy.texture.create();
    copy.texture.active_bind(metagl::texture_unit(static_cast<unsigned>(slot)), kFlippedCopyTarget);
    for (int level = 0; level < levelCount; ++level) {
        copy.texture.set_image_2d(kFlippedCopyTarget, level, storage.internalFormat, HalvedLevelSize(width, level),
            HalvedLevelSize(height, level), storage.pixelFormat, storage.pixelType, nullptr);
    }
    copy.texture.set_parameter(kFlippedCopyTarget, metagl::TextureParameterSetter::TEXTURE_MAX_LEVEL, levelCount - 1);
    // The copy must sample its missing channels as the target itself does.
    ApplyRenderTargetChannelSwizzle(copy.texture, kFlippedCopyTarget, surfaceFormat);
    copy.framebuffer.create();
    copy.framebuffer.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    copy.framebuffer.attach_texture_2d(
        metagl::FramebufferTarget::DRAW_FRAMEBUFFER, kFlipColor0, kFlippedCopyTarget, copy.texture, 0);
    copy.width = width;
    copy.height = height;
    copy.levelCount = levelCount;
    copy.surfaceFormat = surfaceFormat;
    copy.valid = true;
}

void CompiledEffectFlippedSources::BlitUpsideDown(const FlippedCopy& copy, const VudoZIRenderTargetRenderer& target)
{
    if (!readFramebuffer_.is_created()) {
        readFramebuffer_.create();
    }
    const ScissorOffForBlit scissorOff;
    readFramebuffer_.bind(metagl::FramebufferTarget::READ_FRAMEBUFFER);
    metagl::glFramebufferTexture2D(metagl::FramebufferTarget::READ_FRAMEBUFFER, kFlipColor0, kFlippedCopyTarget,
        metagl::TextureId{target.GetColorGLHandle()}, 0);
    copy.framebuffer.bind(metagl::FramebufferTarget::DRAW_FRAMEBUFFER);
    vudozi::Framebuffer::blit(0, 0, copy.width, copy.height, 0, copy.height, copy.width, 0,
        metagl::ClearBufferBit::COLOR_BUFFER_BIT, metagl::BlitFilter::NEAREST);
}

void CompiledEffectFlippedSources::ForgetWithoutGl() noexcept
{
    for (FlippedCopy& copy : copies_) {
        copy.texture.reset_handle_no_gl();
        copy.framebuffer.reset_handle_no_gl();
        copy.valid = false;
    }
    readFramebuffer_.reset_handle_no_gl();
}

}  // namespace VRA::Internal::Renderers::VudoZI
