#include "framework/renderers/opengl/BindCustomEffectMatrices.h"

namespace VRA::Internal::Renderers::VudoZI {

void BindCustomEffectMatrices(IEffectRenderer& effect, const Microsoft::Xna::Framework::Matrix& world,
    const Microsoft::Xna::Framework::Matrix& view, const Microsoft::Xna::Framework::Matrix& projection)
{
    effect.Bind();
    float values[16];
    world.ToColumnMajor(values);
    effect.SetUniformMat4("World", values);
    view.ToColumnMajor(values);
    effect.SetUniformMat4("View", values);
    projection.ToColumnMajor(values);
    effect.SetUniformMat4("Projection", values);
}

}  // namespace VRA::Internal::Renderers::VudoZI
