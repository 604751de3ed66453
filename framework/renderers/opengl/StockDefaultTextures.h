#pragma once

#include "framework/renderers/opengl/VudoZITextureBindingState.h"
#include "framework/renderers/opengl/VudoZITrackedTexture.h"

#include <array>
#include <memory>

namespace VRA::Internal::Renderers::VudoZI {

// The 1×1 textures a stock draw samples where the record has none: white,
// black, a black cube and a flat normal. Each is made on first use, behind
// the binding record, leaving the active unit and its binding as they were.
class StockDefaultTextures {
public:
    enum Kind : std::size_t { White = 0, Black = 1, BlackCube = 2, FlatNormal = 3 };

    explicit StockDefaultTextures(std::shared_ptr<VudoZITextureBindingState> bindingState);

    // Makes the texture when needed and binds it on the unit through the record.
    void BindOn(Kind kind, int unit);
    [[nodiscard]] const VudoZITrackedTexture& Ensure(Kind kind);
    void ForgetWithoutGl() noexcept;

private:
    void Create2D(Kind kind, const std::array<unsigned char, 4>& texel);
    void CreateCube();

    std::shared_ptr<VudoZITextureBindingState> bindingState_;
    std::array<VudoZITrackedTexture, 4> textures_;
    std::array<bool, 4> created_{};
};

}  // namespace VRA::Internal::Renderers::VudoZI
