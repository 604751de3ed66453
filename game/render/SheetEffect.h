#pragma once

#include "game/render/SceneSheet.h"

namespace Microsoft::Xna::Framework::Graphics {
class BasicEffect;
}

namespace OmbrixDravlin::Game {

struct WorldRenderAssets;

// The effect bound to a sprite sheet; null for a sheet the game has none
// for, and for any value past the last sheet.
Microsoft::Xna::Framework::Graphics::BasicEffect* SheetEffect(SceneSheet sheet, const WorldRenderAssets& assets);

} // namespace OmbrixDravlin::Game
