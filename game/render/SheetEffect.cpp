#include "game/render/SheetEffect.h"

#include "game/render/WorldRenderAssets.h"

namespace OmbrixDravlin::Game {

Microsoft::Xna::Framework::Graphics::BasicEffect* SheetEffect(SceneSheet sheet, const WorldRenderAssets& assets)
{
    return sheet < assets.sheetEffects.size() ? assets.sheetEffects[sheet] : nullptr;
}

} // namespace OmbrixDravlin::Game
