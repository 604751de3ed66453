#include "framework/renderers/opengl/StockDefaultTextures.h"

#include "framework/renderers/opengl/CubeFaceTargets.h"
#include "framework/renderers/opengl/GlPixelStoreScope.h"
#include "framework/renderers/opengl/TextureBindingPreserved.h"
#include "framework/renderers/opengl/metagl/TextureUnitToken.h"

namespace VRA::Internal::Renderers::VudoZI {

namespace {

constexpr std::array<unsigned char, 4> kWhiteTexel{255, 255, 255, 255};
constexpr std::array<unsigned char, 4> kBlackTexel{0, 0, 0, 255};
constexpr std::array<unsigned char, 4> kFlatNormalTexel{128, 128, 255, 255};

void SetOneTexelSampling(const vudozi::Texture& texture, metagl::TextureTarget target)
{
    using Parameter = metagl::TextureParameterSetter;
    constexpr int kLinear = 0x2601;
    constexpr int kClampToEdge = 0x812F;
    texture.set_parameter(target, Parameter::TEXTURE_MIN_FILTER, kLinear);
    texture.set_parameter(target, Parameter::TEXTURE_MAG_FILTER, kLinear);
    texture.set_parameter(target, Parameter::TEXTURE_WRAP_S, kClampToEdge);
    texture.set_parameter(target, Parameter::TEXTURE_WRAP_T, kClampToEdge);
}

void UploadTexel(const vudozi::Texture& texture, metagl::TextureTarget target, const unsigned char* texel)
{
    texture.set_image_2d(target, 0, metagl::InternalFormat::RGBA8, 1, 1, metagl::PixelFormat::RGBA,
        metagl::PixelType::UNSIGNED_BYTE, texel);
}

}  // namespace

StockDefaultTextures::StockDefaultTextures(std::shared_ptr<VudoZITextureBindingState> bindingState)
    : bindingState_(std::move(bindingState))
    , textures_{VudoZITrackedTexture(bindingState_), VudoZITrackedTexture(bindingState_),
          VudoZITrackedTexture(bindingState_), VudoZITrackedTexture(bindingState_)}
{
}

const VudoZITrackedTexture& StockDefaultTextures::Ensure(Kind kind)
{
    if (!created_[kind]) {
        switch (kind) {
        case White:
            Create2D(kind, kWhiteTexel);
            break;
        case Black:
            Create2D(kind, kBlackTexel);
            break;
        case FlatNormal:
            Create2D(kind, kFlatNormalTexel);
            break;
        case BlackCube:
            CreateCube();
            break;
        }
    }
    return textures_[kind];
}

void StockDefaultTextures::BindOn(Kind kind, int unit)
{
    const auto target = kind == BlackCube ? metagl::TextureTarget::TEXTURE_CUBE_MAP : metagl::TextureTarget::TEXTURE_2D;
    Ensure(kind).active_bind(metagl::texture_unit(static_cast<unsigned>(unit)), target);
}

void StockDefaultTextures::Create2D(Kind kind, const std::array<unsigned char, 4>& texel)
{
    constexpr auto target = metagl::TextureTarget::TEXTURE_2D;
    const TextureBindingPreserved preserved(target, bindingState_);
    const GlPixelStoreScope pixelStore;
    const vudozi::Texture& texture = textures_[kind];
    textures_[kind].create();
    bindingState_->UntrackedBindSent();
    texture.bind(target);
    UploadTexel(texture, target, texel.data());
    SetOneTexelSampling(texture, target);
    created_[kind] = true;
    bindingState_->UntrackedBindSent();
}

void StockDefaultTextures::CreateCube()
{
    constexpr auto target = metagl::TextureTarget::TEXTURE_CUBE_MAP;
    const TextureBindingPreserved preserved(target, bindingState_);
    const GlPixelStoreScope pixelStore;
    VudoZITrackedTexture& texture = textures_[BlackCube];
    texture.create();
    texture.active_bind(metagl::texture_unit(0), target);
    for (const auto face : kCubeFaceTargets) {
        bindingState_->UntrackedBindSent();
        UploadTexel(texture, face, kBlackTexel.data());
    }
    SetOneTexelSampling(texture, target);
    created_[BlackCube] = true;
    bindingState_->UntrackedBindSent();
}

void StockDefaultTextures::ForgetWithoutGl() noexcept
{
    for (auto& texture : textures_) {
        texture.reset_handle_no_gl();
    }
    created_.fill(false);
}

}  // namespace VRA::Internal::Renderers::VudoZI
