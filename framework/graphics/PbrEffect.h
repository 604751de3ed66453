#pragma once

#include "framework/graphics/PbrEffectBase.h"

namespace Microsoft::Xna::Framework::Graphics {

// The physically based (metallic-roughness) material, drawn by the
// renderer's PBR program as it is at each draw.
class PbrEffect : public VRA::Internal::Graphics::PbrEffectBase {
public:
    explicit PbrEffect(GraphicsDevice& device);
    // Copies everything but the shadow-receiver state and the punctual light.
    PbrEffect(const PbrEffect& source);
    PbrEffect& operator=(const PbrEffect&) = delete;
    ~PbrEffect() override;

    const std::string& GetTypeName() const override;
    std::unique_ptr<Effect> Clone() const override;
};

}  // namespace Microsoft::Xna::Framework::Graphics
