#include "framework/renderers/opengl/TextureBindingPreserved.h"

#include "framework/renderers/opengl/metagl/TypedCalls.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

metagl::GetParameter BindingQueryOf(metagl::TextureTarget target)
{
    return target == metagl::TextureTarget::TEXTURE_CUBE_MAP ? metagl::GetParameter::TEXTURE_BINDING_CUBE_MAP
                                                             : metagl::GetParameter::TEXTURE_BINDING_2D;
}

unsigned QueryUnsigned(metagl::GetParameter parameter)
{
    metagl::GLint value = 0;
    metagl::glGetIntegerv(parameter, &value);
    return static_cast<unsigned>(value);
}

}  // namespace

TextureBindingPreserved::TextureBindingPreserved(
    metagl::TextureTarget target, std::shared_ptr<VudoZITextureBindingState> bindingState)
    : target_(target)
    , unitToken_(QueryUnsigned(metagl::GetParameter::ACTIVE_TEXTURE))
    , texture_(QueryUnsigned(BindingQueryOf(target)))
    , bindingState_(std::move(bindingState))
{
}

TextureBindingPreserved::~TextureBindingPreserved()
{
    if (bindingState_) {
        bindingState_->Invalidate();
    }
    metagl::glActiveTexture(metagl::TextureUnit{unitToken_});
    metagl::glBindTexture(target_, metagl::TextureId{texture_});
}

}  // namespace VRA::Internal::Renderers::VudoZI
