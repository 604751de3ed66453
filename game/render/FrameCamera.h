#pragma once

namespace Microsoft::Xna::Framework::Graphics {
class IEffectMatrices;
}

namespace OmbrixDravlin::Game {

struct SceneFrame;

// World identity, View and Projection the frame's: geometry built in world space.
void GiveFrameCamera(Microsoft::Xna::Framework::Graphics::IEffectMatrices& effect, const SceneFrame& frame);

} // namespace OmbrixDravlin::Game
