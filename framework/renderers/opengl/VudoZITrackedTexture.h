#pragma once

#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/vudozi/Texture.h"

#include <memory>

namespace VRA::Internal::Renderers::VudoZI {

// A texture whose binds go through the renderer's binding record and whose
// deletion or loss clears the entries naming it. Without a record it behaves
// as a plain vudozi::Texture.
class VudoZITrackedTexture final : public vudozi::Texture {
public:
    explicit VudoZITrackedTexture(std::shared_ptr<VudoZITextureBindingState> bindingState);
    ~VudoZITrackedTexture();
    VudoZITrackedTexture(VudoZITrackedTexture&& other) noexcept;
    VudoZITrackedTexture& operator=(VudoZITrackedTexture&& other) noexcept;

    [[nodiscard]] const std::shared_ptr<VudoZITextureBindingState>& BindingState() const noexcept;
    void SetBindingState(std::shared_ptr<VudoZITextureBindingState> bindingState);

    void bind(metagl::TextureTarget target) const;
    void active_bind(metagl::TextureUnit unit, metagl::TextureTarget target) const;
    void active_bind(metagl::TextureUnit unit) const;
    using vudozi::Texture::set_image_2d;
    // The RGBA8 upload binds by itself, behind the record.
    void set_image_2d(metagl::TextureTarget target, int level, int width, int height, const void* rgba) const;
    void destroy();
    void reset_handle_no_gl() noexcept;

private:
    void ForgetOwnName() const noexcept;

    std::shared_ptr<VudoZITextureBindingState> bindingState_;
};

}  // namespace VRA::Internal::Renderers::VudoZI
