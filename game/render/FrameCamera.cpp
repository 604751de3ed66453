#include "game/render/FrameCamera.h"

#include "framework/graphics/IEffectMatrices.h"
#include "game/render/SceneFrame.h"

namespace OmbrixDravlin::Game {

void GiveFrameCamera(Microsoft::Xna::Framework::Graphics::IEffectMatrices& effect, const SceneFrame& frame)
{
    effect.setWorldProperty(Microsoft::Xna::Framework::Matrix::getIdentityProperty());
    effect.setViewProperty(frame.view);
    effect.setProjectionProperty(frame.projection);
}

} // namespace OmbrixDravlin::Game
