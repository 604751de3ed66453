#pragma once

#include "framework/graphics/Effect.h"

#include <memory>
#include <vector>

namespace Microsoft::Xna::Framework::Graphics {

class Texture;

// An effect a content reader configured for one material: a copy of the
// loaded effect (a copy of a stock effect draws as that stock kind) that also
// keeps alive the textures assigned to its parameters.
class EffectMaterial : public Effect {
public:
    explicit EffectMaterial(Effect& source);
    EffectMaterial& operator=(const EffectMaterial&) = delete;
    ~EffectMaterial() override;

    const std::string& GetTypeName() const override;

    // A null texture is ignored.
    void RetainParameterTextureEXT(std::shared_ptr<Texture> texture);
    int GetRetainedParameterTextureCountEXT() const { return static_cast<int>(retainedTextures_.size()); }

private:
    std::vector<std::shared_ptr<Texture>> retainedTextures_;
};

}  // namespace Microsoft::Xna::Framework::Graphics
