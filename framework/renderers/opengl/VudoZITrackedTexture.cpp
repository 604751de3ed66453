#include "framework/renderers/opengl/VudoZITrackedTexture.h"

#include "framework/renderers/opengl/metagl/TextureUnitToken.h"

#include <utility>

namespace VRA::Internal::Renderers::VudoZI {

VudoZITrackedTexture::VudoZITrackedTexture(std::shared_ptr<VudoZITextureBindingState> bindingState)
    : bindingState_(std::move(bindingState))
{
}

VudoZITrackedTexture::~VudoZITrackedTexture()
{
    ForgetOwnName();
}

VudoZITrackedTexture::VudoZITrackedTexture(VudoZITrackedTexture&& other) noexcept
    : vudozi::Texture(std::move(other)), bindingState_(std::move(other.bindingState_))
{
}

VudoZITrackedTexture& VudoZITrackedTexture::operator=(VudoZITrackedTexture&& other) noexcept
{
    if (this != &other) {
        ForgetOwnName();
        vudozi::Texture::operator=(std::move(other));
        bindingState_ = std::move(other.bindingState_);
    }
    return *this;
}

const std::shared_ptr<VudoZITextureBindingState>& VudoZITrackedTexture::BindingState() const noexcept
{
    return bindingState_;
}

void VudoZITrackedTexture::SetBindingState(std::shared_ptr<VudoZITextureBindingState> bindingState)
{
    if (bindingState_) {
        bindingState_->Invalidate();
    }
    bindingState_ = std::move(bindingState);
    if (bindingState_) {
        bindingState_->Invalidate();
    }
}

void VudoZITrackedTexture::bind(metagl::TextureTarget target) const
{
    active_bind(metagl::texture_unit(0), target);
}

void VudoZITrackedTexture::active_bind(metagl::TextureUnit unit, metagl::TextureTarget target) const
{
    if (bindingState_) {
        bindingState_->Bind(unit, target, native_handle());
    } else {
        vudozi::Texture::active_bind(unit, target);
    }
}

void VudoZITrackedTexture::active_bind(metagl::TextureUnit unit) const
{
    active_bind(unit, metagl::TextureTarget::TEXTURE_2D);
}

void VudoZITrackedTexture::set_image_2d(
    metagl::TextureTarget target, int level, int width, int height, const void* rgba) const
{
    if (bindingState_) {
        bindingState_->UntrackedBindSent();
    }
    vudozi::Texture::set_image_2d(target, level, width, height, rgba);
}

void VudoZITrackedTexture::destroy()
{
    ForgetOwnName();
    vudozi::Texture::destroy();
}

void VudoZITrackedTexture::reset_handle_no_gl() noexcept
{
    ForgetOwnName();
    vudozi::Texture::reset_handle_no_gl();
}

void VudoZITrackedTexture::ForgetOwnName() const noexcept
{
    if (bindingState_) {
        bindingState_->Forget(native_handle());
    }
}

}  // namespace VRA::Internal::Renderers::VudoZI
