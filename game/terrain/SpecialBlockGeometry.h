#pragma once

#include "engine/BoxFaceStyle.h"
#include "engine/MeshBuilder.h"
#include "engine/UvRect.h"
#include "framework/math/Vector3.h"
#include "game/worlds/BlockDefinition.h"

namespace OmbrixDravlin::Game {

// Geometry of the blocks that are not plain cubes: directional cubes, inner
// pillars, thin bars, inner flat plates and crossed plates.

void AddCenteredBox(VraEngine::Graphics::MeshBuilder& builder, const Microsoft::Xna::Framework::Vector3& centre,
    const Microsoft::Xna::Framework::Vector3& size, const VraEngine::Graphics::BoxFaceStyles& styles);

// A unit box whose visible faces can be seen from both sides.
void AddDoubleSidedCenteredBox(VraEngine::Graphics::MeshBuilder& builder,
    const Microsoft::Xna::Framework::Vector3& centre, const VraEngine::Graphics::BoxFaceStyles& styles);

// The shapes AppendSpecialGeometry draws.
bool HasSpecialGeometry(BlockShape shape);

// False for the shapes drawn as plain cubes, which the caller draws itself.
// `hiddenFaces` (bit f for face f) and `side` (the textured side, or -1)
// apply to directional cubes only; `alternate` is the second rectangle some
// directional cubes show.
bool AppendSpecialGeometry(const BlockDefinition& definition, const VraEngine::Graphics::UvRect& uv,
    const VraEngine::Graphics::UvRect& alternate, const Microsoft::Xna::Framework::Vector3& centre, bool rotated,
    VraEngine::Graphics::MeshBuilder& builder, int hiddenFaces, int side);

} // namespace OmbrixDravlin::Game
