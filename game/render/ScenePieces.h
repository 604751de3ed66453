#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// GLSL pieces of the scene programs. Each begins with a newline and has no
// version line, so pieces join in any order behind the dialect's preamble.
namespace OmbrixDravlin::Game::ScenePieces {

// The pieces one after another: one program text.
std::string Join(std::initializer_list<std::string_view> pieces);

// Shadow, point-light, fog and cascade-tint functions of every main-pass fragment text.
extern const std::string_view SceneFragmentPrelude;
extern const std::string_view DepthPacking;
extern const std::string_view Skinning;
extern const std::string_view ModelDeclarations;

extern const std::string_view SolidDepthVertex;
extern const std::string_view CutoutDepthVertex;
extern const std::string_view SkinnedDepthVertex;
extern const std::string_view PlainDepthBody;
extern const std::string_view AlphaTestedDepthBody;

extern const std::string_view TerrainBody;
extern const std::string_view CutoutVertex;
extern const std::string_view CutoutBody;
extern const std::string_view ModelVertex;
extern const std::string_view ModelBody;
// Billboard vertex texts: an input piece (which defines VertexColour), then BillboardVertex.
extern const std::string_view SpriteInputs;
extern const std::string_view BillboardVertex;
extern const std::string_view SpriteBody;

} // namespace OmbrixDravlin::Game::ScenePieces
