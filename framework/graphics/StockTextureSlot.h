#pragma once

#include <memory>

namespace Microsoft::Xna::Framework::Graphics {
class EffectParameter;
}  // namespace Microsoft::Xna::Framework::Graphics

namespace VRA::Internal::Graphics {

// A stock effect's texture parameter and the texture the effect may own for it.
// Made for Texture2D and TextureCube.
template <typename TextureType>
class StockTextureSlot {
public:
    void Attach(Microsoft::Xna::Framework::Graphics::EffectParameter* parameter) { parameter_ = parameter; }
    TextureType* Get() const;
    // Throws when the parameter refuses the texture (disposed, or a bound render target).
    void Set(TextureType* value);
    void SetOwned(std::shared_ptr<TextureType> texture);

private:
    Microsoft::Xna::Framework::Graphics::EffectParameter* parameter_ = nullptr;
    std::shared_ptr<TextureType> owned_;
};

}  // namespace VRA::Internal::Graphics
