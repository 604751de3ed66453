#include "framework/graphics/StockTextureSlot.h"

#include "framework/graphics/EffectParameter.h"
#include "framework/graphics/Texture2D.h"
#include "framework/graphics/TextureCube.h"

#include <type_traits>
#include <utility>

namespace VRA::Internal::Graphics {

using Microsoft::Xna::Framework::Graphics::Texture;
using Microsoft::Xna::Framework::Graphics::Texture2D;
using Microsoft::Xna::Framework::Graphics::TextureCube;

template <typename TextureType>
TextureType* StockTextureSlot<TextureType>::Get() const
{
    if (parameter_ == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<TextureType, TextureCube>) {
        return parameter_->GetValueTextureCube();
    } else {
        return parameter_->GetValueTexture2D();
    }
}

template <typename TextureType>
void StockTextureSlot<TextureType>::Set(TextureType* value)
{
    if (parameter_ == nullptr) {
        return;
    }
    if constexpr (std::is_same_v<TextureType, TextureCube>) {
        parameter_->SetValue(static_cast<Texture*>(value));
    } else {
        parameter_->SetValue(value);
    }
}

template <typename TextureType>
void StockTextureSlot<TextureType>::SetOwned(std::shared_ptr<TextureType> texture)
{
    // Set first: on a refusal the old owner keeps alive what the parameter still holds.
    Set(texture.get());
    owned_ = std::move(texture);
}

template class StockTextureSlot<Texture2D>;
template class StockTextureSlot<TextureCube>;

}  // namespace VRA::Internal::Graphics
